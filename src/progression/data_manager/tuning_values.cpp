/*
 * Gives the rest of the game its balancing values. Some getters ask the backend for a remote value
 * and pass the one from tuning along as the fallback, while others read tuning alone. No answer is
 * stored here, so each call to a getter of the first kind asks the backend again. Tuning has to be
 * loaded first, since both kinds read it.
 */
#include "progression/data_manager.h"

#include "progression/loading/tuning.h"
#include "services/backend/pn_backend_controller.h"

using namespace Corvane;

namespace {

template <class T>
T RemoteOr(const char* key, T staticValue) {
    // T comes from the tuning field, so the remote value is asked for in the type of the static
    // one.
    return ServiceLocator::Get<PNBackendController>()->GetConfigurationValue(key, staticValue);
}

/// For a price, a count, a time or a scalar, which below zero would pay for buying, take for giving or lengthen a
/// speed-up.
template <class T>
T RemoteOrNotNegative(const char* key, T staticValue) {
    // The third argument is the lower bound, written as T(0) so that it has the same type as the
    // value, whether that is a whole number or a fraction.
    return ServiceLocator::Get<PNBackendController>()->GetConfigurationValue(key, staticValue, T(0));
}

} // namespace

float DataManager::FeverLimit() const {
    return RemoteOr(Tuning::FEVER_LIMIT_KEY, tuning->feverLimit);
}

float DataManager::FeverDuration() const {
    return RemoteOr(Tuning::FEVER_DURATION_KEY, tuning->feverDuration);
}

int64_t DataManager::QuickContinueCost() const {
    // The lower bound matters for a cost: taking away -5 would add 5 to what the player owns.
    return RemoteOrNotNegative(Tuning::QUICK_CONTINUE_COST_KEY, tuning->quickContinueCost);
}

float DataManager::MarketItemDeliveryTimeScalar() const {
    // A scalar multiplies, so 0.5 halves a time of 60 seconds to 30 and 1 leaves it unchanged.
    return RemoteOrNotNegative(Tuning::DELIVERY_TIME_MULTIPLIER_KEY, tuning->marketItemDeliveryTimeScalar);
}

float DataManager::MarketPriceScalar() const {
    return RemoteOr(Tuning::MARKET_PRICE_MULTIPLIER_KEY, tuning->marketPriceScalar);
}

float DataManager::TipRewardScalar() const {
    return RemoteOrNotNegative(Tuning::TIP_REWARD_SCALAR_KEY, tuning->tipRewardScalar);
}

float DataManager::CustomerPatienceScalar() const {
    return RemoteOrNotNegative(Tuning::CUSTOMER_PATIENCE_SCALAR_KEY, tuning->customerPatienceScalar);
}

int64_t DataManager::CandyAdWatchTimerReduction() const {
    return RemoteOrNotNegative(Tuning::CANDY_AD_WATCH_TIMER_REDUCTION_KEY, tuning->candyAdWatchTimerReduction);
}

int64_t DataManager::CandyTimerReductionCost() const {
    return RemoteOrNotNegative(Tuning::CANDY_TIMER_REDUCTION_COST_KEY, tuning->candyTimerReductionCost);
}

int64_t DataManager::AllTaskCompleteRewardCount() const {
    return RemoteOrNotNegative(Tuning::ALL_TASK_COMPLETE_POWERUP_COUNT_KEY, tuning->allTaskCompleteRewardCount);
}

int64_t DataManager::DefaultMarketTimerSpeedUpTime() const {
    return RemoteOrNotNegative(Tuning::DEFAULT_MARKET_TIMER_SPEED_UP_TIME_KEY, tuning->defaultMarketTimerSpeedUpTime);
}

int DataManager::MaxWatchAndEarn() const {
    return RemoteOrNotNegative(Tuning::WATCH_AND_EARN_MAX_USE_KEY, tuning->maxWatchAndEarn);
}

int64_t DataManager::WatchAndEarnRefreshTime() const {
    return RemoteOrNotNegative(Tuning::WATCH_AND_EARN_COOLDOWN_KEY, tuning->watchAndEarnRefreshTime);
}

int64_t DataManager::HardToSoftConversion() const {
    return RemoteOrNotNegative(Tuning::HARD_TO_SOFT_CONVERSION_KEY, tuning->hardToSoftConversion);
}

// From here on the getters read tuning directly and do not ask the backend.
int64_t DataManager::TrashUsageCost() const {
    return tuning->trashUsageCost;
}

float DataManager::CandyPatienceThreshold() const {
    return tuning->candyPatienceThreshold;
}

float DataManager::IngredientUpgradeBonus() const {
    return tuning->ingredientUpgradeBonus;
}

float DataManager::ApplianceUpgradeBonus() const {
    return tuning->applianceUpgradeBonus;
}

int64_t DataManager::RatingPromptCooldownTime() const {
    return tuning->ratingPromptCooldownTime;
}

int64_t DataManager::DayResetOffset() const {
    return tuning->dayResetOffset;
}

int64_t DataManager::DailyRewardCooldown() const {
    return tuning->dailyRewardCooldown;
}

float DataManager::CustomerIndecisiveDuration() const {
    return tuning->customerIndecisiveDuration;
}

// CurrentChefHead falls back on this ID when the stored one is not in the content. The reference
// points into tuning and stays tied to it.
const std::string& DataManager::DefaultHeadID() const {
    return tuning->defaultHeadID;
}

const std::string& DataManager::DefaultBodyID() const {
    return tuning->defaultBodyID;
}

const ResourceAddress& DataManager::DefaultKitchenDoor() const {
    return tuning->defaultKitchenDoor;
}

const ResourceAddress& DataManager::DefaultLoadingTruck() const {
    return tuning->defaultLoadingTruck;
}

// Read without asking the backend, because InitializeBackendData has already put a usable remote
// list into tuning. The list can be empty, so check it before taking an entry.
const std::vector<MarketTimerSpeedUp>& DataManager::MarketTimerSpeedUpTimes() const {
    return tuning->marketTimerSpeedUpTimes;
}
