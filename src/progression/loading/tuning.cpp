/*
 * Fills a Tuning from the static data, field by field. Each plain value is read with the field's
 * present value as the fallback, so a key that is left out changes nothing. The market speed-ups
 * go through DeserializeList, which drops the entries it cannot use and keeps the rest.
 */
#include "progression/loading/tuning.h"

#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto MARKET_TIMER_COST_RANGE_KEY = "costRange";
constexpr auto MARKET_TIMER_TIME_REDUCTION_KEY = "timeReduction";
constexpr auto DAILY_REWARD_COOLDOWN = "dailyRewardCooldown";

} // namespace

std::vector<MarketTimerSpeedUp> MarketTimerSpeedUp::DeserializeList(const JsonList& entries) {
    std::vector<MarketTimerSpeedUp> speedUps;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Zero passes the check below and is kept; a reduction of -30 would add 30 s to the wait
        // and is dropped.
        const KeyedRecord& entry = entries[i].AsRecord();
        const auto reduction = entry.Get<int64_t>(MARKET_TIMER_TIME_REDUCTION_KEY);
        // Its video would lengthen the wait.
        if (reduction < 0) {
            // Counted from 1, so the entry at index 0 is reported as number 1.
            Log::Error("Skipping the market speed-up number {0}, which takes off {1} s.", i + 1, reduction);
            continue;
        }
        // The braces fill the struct by position, so this order has to match the order in which
        // the fields are declared.
        speedUps.push_back({CreateSerializedObject<FloatRange>(entry, MARKET_TIMER_COST_RANGE_KEY), reduction});
    }
    return speedUps;
}

void Tuning::Deserialize(const KeyedRecord& staticData) {
    // The type of the field picks the type that is read, so changing a field's type in the header
    // changes how its JSON is read too. Without "feverLimit" in the data, for example, feverLimit
    // stays at 5.
    const auto read = [&staticData](const char* key, auto& field) { field = staticData.Get(key, field); };

    read(FEVER_LIMIT_KEY, feverLimit);
    read(FEVER_DURATION_KEY, feverDuration);
    read(TIP_REWARD_SCALAR_KEY, tipRewardScalar);
    read(CUSTOMER_PATIENCE_SCALAR_KEY, customerPatienceScalar);
    read("candyPatienceThreshold", candyPatienceThreshold);
    read("ingredientUpgradeBonus", ingredientUpgradeBonus);
    read("applianceUpgradeBonus", applianceUpgradeBonus);
    read("trashUsageCost", trashUsageCost);
    read(QUICK_CONTINUE_COST_KEY, quickContinueCost);

    read(MARKET_PRICE_MULTIPLIER_KEY, marketPriceScalar);
    read(DELIVERY_TIME_MULTIPLIER_KEY, marketItemDeliveryTimeScalar);
    read(HARD_TO_SOFT_CONVERSION_KEY, hardToSoftConversion);
    read(DEFAULT_MARKET_TIMER_SPEED_UP_TIME_KEY, defaultMarketTimerSpeedUpTime);
    // Built anew and assigned as a whole, so reading a second time replaces the list instead of
    // adding to it.
    marketTimerSpeedUpTimes =
        MarketTimerSpeedUp::DeserializeList(RequireList(staticData, MARKET_TIMER_SPEED_UP_TIMES_KEY));

    read(CANDY_AD_WATCH_TIMER_REDUCTION_KEY, candyAdWatchTimerReduction);
    read(CANDY_TIMER_REDUCTION_COST_KEY, candyTimerReductionCost);
    read(WATCH_AND_EARN_MAX_USE_KEY, maxWatchAndEarn);
    read(WATCH_AND_EARN_COOLDOWN_KEY, watchAndEarnRefreshTime);
    read(ALL_TASK_COMPLETE_POWERUP_COUNT_KEY, allTaskCompleteRewardCount);
    read(DAILY_REWARD_COOLDOWN, dailyRewardCooldown);
    read("ratingPromptCooldown", ratingPromptCooldownTime);
    read("dayResetOffset", dayResetOffset);

    read("defaultWorld", defaultWorld);
    read("defaultChefHead", defaultHeadID);
    read("defaultChefBody", defaultBodyID);
    defaultLoadingTruck = CreateSerializedObject<ResourceAddress>(staticData, "defaultLoadingTruck");
    defaultKitchenDoor = CreateSerializedObject<ResourceAddress>(staticData, "defaultKitchenDoor");
}
