/*
 * Logs a failed parse but still returns it as empty, so callers can tell it from zero.
 */
#include "debug/widgets/amount_parsing.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"

std::optional<int64_t> ParseAmount(const std::string& typed) {
    const std::optional<int64_t> amount = ParseNumber<int64_t>(typed);
    if (!amount) Log::Error("Couldn't parse {0} into a Long.", typed);
    return amount;
}
