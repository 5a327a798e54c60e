/*
 * Turns a number of seconds into player-facing text by filling a translated pattern with the whole
 * minutes and a translated unit.
 */
#include "meta/market/delivery_time_text.h"

#include "content/core/translation.h"
#include "engine/core/format.h"

namespace {

constexpr auto DELIVERY_TIME_LOCKEY = "PlayerMessage_DeliveryTime";
constexpr auto TIMEUNIT_MINS_SINGULAR_LOCKEY = "PlayerMessage_TimeUnit_Mins_Singular";
constexpr auto TIMEUNIT_MINS_PLURAL_LOCKEY = "PlayerMessage_TimeUnit_Mins_Plural";

} // namespace

std::string DeliveryTimeText(int64_t seconds) {
    const int64_t minutes = seconds / 60;
    // Zero shares the singular with one: 59 seconds give 0, 90 give 1 and 120 give 2 with the
    // plural.
    const auto unit = minutes > 1 ? TIMEUNIT_MINS_PLURAL_LOCKEY : TIMEUNIT_MINS_SINGULAR_LOCKEY;
    return Format(Translate(DELIVERY_TIME_LOCKEY), minutes, Translate(unit));
}
