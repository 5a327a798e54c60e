/*
 * Finds, scales and stores amounts of a currency. Scaling returns a new amount in the same
 * currency and leaves the original alone.
 */
#include "content/core/currency_amount.h"

#include "engine/core/numbers.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

CurrencyAmount::CurrencyAmount(std::string currencyID, int64_t amount)
    : currencyID(std::move(currencyID)), amount(amount) {}

std::optional<CurrencyAmount> CurrencyAmount::GetCurrencyAmountByID(const std::string& currencyID,
                                                                    std::span<const CurrencyAmount> amounts) {
    std::optional<CurrencyAmount> match;
    for (const CurrencyAmount& candidate : amounts) {
        // There is no early exit, so a later duplicate replaces an earlier match; no match leaves
        // the result empty.
        if (candidate.currencyID == currencyID) match = candidate;
    }
    return match;
}

CurrencyAmount CurrencyAmount::ScaleCurrencyAmount(float scalar) const {
    // The sign is dropped before rounding: 5 scaled by -0.5 is -2.5, then 2.5, and gives 2.
    return {currencyID, RoundTo<int64_t>(std::abs(static_cast<float>(amount) * scalar))};
}

KeyedRecord CurrencyAmount::Serialize() const {
    return {{"currency", currencyID}, {"amount", amount}};
}

void CurrencyAmount::Deserialize(const KeyedRecord& record) {
    currencyID = AssertValueForKey<std::string>(record, "currency");
    amount = AssertValueForKey<int64_t>(record, "amount");
}
