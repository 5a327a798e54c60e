/*
 * Gathers the balance values of the kitchen, the market and the timed rewards in plain public
 * fields, beside many of the JSON keys they are read under. The initial values double as defaults:
 * Deserialize lays a record over them, and a plain value whose key is missing stays as it was.
 * Speed-ups form a list of their own type, which builds itself from JSON.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/streaming/resource_address.h"
#include "engine/json/json_value.h"
#include "framework/util/float_range.h"

/// How much a video shortens the delivery of an upgrade whose price lies in the range.
struct MarketTimerSpeedUp {
    // Keeps the order of the entries but not their positions: if the second of three is dropped
    // for a negative reduction, the third ends up at index 1.
    static std::vector<MarketTimerSpeedUp> DeserializeList(const JsonList& entries);

    // Has to stay the first field, as DeserializeList fills the struct by position.
    Corvane::FloatRange costRange;
    // In seconds, and at least 0 in what DeserializeList returns.
    int64_t timeReduction = 0;
};

/// The numbers and defaults that ship in the static data. The DataManager owns them, and lets the backend override
/// some under the same keys.
struct Tuning {
    static constexpr const char* FEVER_LIMIT_KEY = "feverLimit";
    static constexpr const char* FEVER_DURATION_KEY = "feverDuration";
    static constexpr const char* QUICK_CONTINUE_COST_KEY = "quickContinueCost";
    // The text has to match the data, whatever the field is called: with a wrong key the read
    // finds nothing and marketItemDeliveryTimeScalar silently keeps its old value.
    static constexpr const char* DELIVERY_TIME_MULTIPLIER_KEY = "marketItemDeliveryTimeMultiplier";
    static constexpr const char* MARKET_PRICE_MULTIPLIER_KEY = "marketPriceMultiplier";
    static constexpr const char* TIP_REWARD_SCALAR_KEY = "tipRewardScalar";
    static constexpr const char* CUSTOMER_PATIENCE_SCALAR_KEY = "customerPatienceScalar";
    static constexpr const char* CANDY_AD_WATCH_TIMER_REDUCTION_KEY = "candyAdWatchTimerReduction";
    static constexpr const char* CANDY_TIMER_REDUCTION_COST_KEY = "candyTimerReductionCost";
    static constexpr const char* ALL_TASK_COMPLETE_POWERUP_COUNT_KEY = "allTaskRewardCount";
    static constexpr const char* DEFAULT_MARKET_TIMER_SPEED_UP_TIME_KEY = "defaultMarketTimerSpeedUpTime";
    static constexpr const char* MARKET_TIMER_SPEED_UP_TIMES_KEY = "marketTimerSpeedUpTimes";
    static constexpr const char* WATCH_AND_EARN_MAX_USE_KEY = "watch&EarnMaxUse";
    static constexpr const char* WATCH_AND_EARN_COOLDOWN_KEY = "watch&EarnCooldown";
    static constexpr const char* HARD_TO_SOFT_CONVERSION_KEY = "hardToSoftConversion";

    // May run on a Tuning that is already filled. Plain values survive a missing key, while the
    // speed-up list and the two resource addresses are assigned anew.
    void Deserialize(const KeyedRecord& staticData);

    // The kitchen
    float feverLimit = 5;
    float feverDuration = 5;
    float tipRewardScalar = 0;
    float customerPatienceScalar = 0;
    float candyPatienceThreshold = 0;
    float ingredientUpgradeBonus = 0;
    float applianceUpgradeBonus = 0;
    float customerIndecisiveDuration = -1;
    int64_t trashUsageCost = 0;
    int64_t quickContinueCost = 0;

    // The market
    float marketPriceScalar = 0;
    float marketItemDeliveryTimeScalar = 0;
    int64_t hardToSoftConversion = 0;
    int64_t defaultMarketTimerSpeedUpTime = 0;
    std::vector<MarketTimerSpeedUp> marketTimerSpeedUpTimes;

    // Things that come round again
    int64_t candyAdWatchTimerReduction = 0;
    int64_t candyTimerReductionCost = 0;
    int maxWatchAndEarn = 1;
    int64_t watchAndEarnRefreshTime = 12600;
    int64_t allTaskCompleteRewardCount = 1;
    int64_t dailyRewardCooldown = 0;
    int64_t ratingPromptCooldownTime = 0;
    int64_t dayResetOffset = 0;

    // Defaults
    std::string defaultWorld;
    // Read under "defaultChefHead", and the body below under "defaultChefBody".
    std::string defaultHeadID;
    std::string defaultBodyID;
    ResourceAddress defaultLoadingTruck;
    ResourceAddress defaultKitchenDoor;
};
