/*
 * Puts the game's own facts on top of the general analytics manager. The Send methods each build
 * one event's parameters and pass them to RegisterEvent, which adds the common fields before the
 * base class hands the event to the platforms. User properties take a second path:
 * SetupGameAnalytics sends their starting values, and handlers on the balances and backend
 * segments renew them on change. Initialize has to run before SetupGameAnalytics, since properties
 * set earlier find no tracker.
 */
#include "services/analytics/pn_analytics_manager.h"

#include "app/pn_constants.h"
#include "content/core/currency_amount.h"
#include "content/goals/achievement_data.h"
#include "content/goals/task_data.h"
#include "content/store/premium_product_data.h"
#include "content/store/product_data.h"
#include "platform/device.h"
#include "progression/clock/date_utils.h"
#include "progression/data_manager.h"
#include "progression/goals/achievement_instance.h"
#include "progression/goals/task_instance.h"
#include "progression/rewards/item_reward.h"
#include "services/analytics/analytics_platforms.h"
#include "services/backend/pn_backend_controller.h"

using namespace Corvane;

namespace {

#ifdef PANTORO_DEBUG_BUILD
// Sent as the releaseBuild property, so that data from debug builds can be told apart.
constexpr bool IS_RELEASE_BUILD = false;
#else
constexpr bool IS_RELEASE_BUILD = true;
#endif

// Only pairs the name with a way to make the component. The component itself is added when the
// base Initialize instantiates the template.
template <class T>
Template<AbstractAnalyticsPlatform> PlatformTemplate(std::string name) {
    return {std::move(name), [](Ref<SceneObject> root) { return root->AddComponent<T>(); }};
}

int64_t Gems() {
    return ServiceLocator::Get<DataManager>()->GetCurrencyValue(PNConstants::HARD_CURRENCY_ID);
}

int64_t Cash() {
    return ServiceLocator::Get<DataManager>()->GetCurrencyValue(PNConstants::SOFT_CURRENCY_ID);
}

// The balances are read at the moment of the call, so the player's record must be loaded by then.
// The device identifier is the same one that AnalyticsServicePlatform uses as its user ID.
KeyedRecord StartupProperties() {
    IDevice& device = *Platform::Get().device;
    return {{"backup_user_id", device.UniqueIdentifier()},
            {"releaseBuild", IS_RELEASE_BUILD},
            {"balance_gems", Gems()},
            {"balance_cash", Cash()},
            {"platform", device.GetRuntimePlatform()}};
}

// A goal may have no reward, which counts as 0.
int64_t RewardCount(const AbstractGoalData& goal) {
    return goal.Reward() ? goal.Reward()->GetRewardCountValue() : 0;
}

KeyedRecord DescribeTask(const TaskInstance& task) {
    const AbstractGoalData& goal = *task.GoalData();
    // A task without a reward still sends all four fields, with an empty type and the amount 0, so
    // the event keeps its shape.
    return {{"task_id", goal.ID()},
            {"task_description", goal.DisplayName()},
            {"task_reward_type", goal.Reward() ? goal.Reward()->GetRewardID() : ""},
            {"task_reward_amount", RewardCount(goal)}};
}

} // namespace

PNAnalyticsManager::PNAnalyticsManager()
    : AnalyticsManager({PlatformTemplate<BackendAnalyticsPlatform>("BackendAnalyticsPlatform"),
                        PlatformTemplate<AnalyticsServicePlatform>("AnalyticsServicePlatform")}) {}

void PNAnalyticsManager::Initialize() {
    // Goes first, because the segment handler sets user properties and needs the trackers that
    // this creates. It also sends the first event through the override of RegisterEvent below, so
    // DataManager must already be registered, though not yet loaded.
    AnalyticsManager::Initialize();
    auto& segmentsUpdated = ServiceLocator::Get<PNBackendController>()->OnPlayerSegmentUpdate;
    // The base class ignores a second Initialize, but these lines run again. Removing the handler
    // first keeps it from being attached twice.
    segmentsUpdated.Remove(this, &PNAnalyticsManager::HandleBackendSegmentUpdate);
    segmentsUpdated.Add(this, &PNAnalyticsManager::HandleBackendSegmentUpdate);
}

void PNAnalyticsManager::SetupGameAnalytics() {
    const auto data = ServiceLocator::Get<DataManager>();
    data->AddCurrencyUpdateListener(PNConstants::HARD_CURRENCY_ID,
                                    {this, &PNAnalyticsManager::HandleHardCurrencyUpdate});
    data->AddCurrencyUpdateListener(PNConstants::SOFT_CURRENCY_ID,
                                    {this, &PNAnalyticsManager::HandleSoftCurrencyUpdate});
    // The listeners above follow later changes; this sends the values as they stand now, balances
    // included.
    for (const auto& [id, value] : StartupProperties()) SetUserProperty(id, value);
}

// Speaks to this one platform alone, so the others don't get the properties again. A platform that
// doesn't track properties is left as it is.
void PNAnalyticsManager::HandleAnalyticsComponentInitialized(AbstractAnalyticsPlatform& platform) {
    if (auto* tracker = dynamic_cast<IUserPropertyTracker*>(&platform)) tracker->SetUserProperties(StartupProperties());
}

void PNAnalyticsManager::HandleBackendSegmentUpdate() {
    // The player info must be present whenever this event fires, as its value is taken without a
    // check.
    const BackendPlayerInfo& player = ServiceLocator::Get<PNBackendController>()->CurrentPlayerInfo().value();
    SetUserProperty("backendID", player.PlayerID());
    // Segments go out as one JSON text, such as ["new","vip"]. Being text already, it isn't quoted
    // a second time on its way to the backend.
    SetUserProperty("backendSegments", Json::Write(player.PlayerSegmentIDs()));
}

// Uses the same property name as StartupProperties, so the new balance overwrites the starting
// one. The old balance isn't needed.
void PNAnalyticsManager::HandleHardCurrencyUpdate(int64_t newBalance, int64_t) {
    SetUserProperty("balance_gems", newBalance);
}

void PNAnalyticsManager::HandleSoftCurrencyUpdate(int64_t newBalance, int64_t) {
    SetUserProperty("balance_cash", newBalance);
}

void PNAnalyticsManager::RegisterEvent(const std::string& eventID, KeyedRecord parameters) {
    // A time that the caller has set is kept, so an event can carry the moment it happened and not
    // the moment it was sent.
    if (!parameters.Contains("event_time")) {
        parameters.Set("event_time", DateUtils::GetSortableDateTimeString(DateTime::UtcNow()));
    }
    if (!parameters.Contains("platform")) parameters.Set("platform", Platform::Get().device->GetRuntimePlatform());
    // Before the player's data is loaded there are no balances to report, so such events go
    // without them. Unlike the time and platform, the balances replace whatever the caller passed.
    // They are read now, so callers must apply the change first: with 50 gems and a cost of 20,
    // the event says 30 only if the gems are already spent.
    if (ServiceLocator::Get<DataManager>()->Initialized()) {
        parameters.Set("balance_gems_after_event", Gems());
        parameters.Set("balance_cash_after_event", Cash());
    }
    AnalyticsManager::RegisterEvent(eventID, std::move(parameters));
}

void PNAnalyticsManager::SendPowerupUsedEvent(const std::string& worldID, const std::string& levelID,
                                              const std::string& powerupID) {
    RegisterEvent("use_powerup", {{"powerup_id", powerupID}, {"world", worldID}, {"level", levelID}});
}

void PNAnalyticsManager::SendApplianceUpgradedEvent(const std::string& applianceID, int64_t upgradeLevel,
                                                    const CurrencyAmount& cost) {
    SendUpgradeEvent("appliance", applianceID, upgradeLevel, cost);
}

void PNAnalyticsManager::SendIngredientUpgradedEvent(const std::string& ingredientID, int64_t upgradeLevel,
                                                     const CurrencyAmount& cost) {
    SendUpgradeEvent("ingredient", ingredientID, upgradeLevel, cost);
}

// Appliances and ingredients share one event, and item_type tells them apart.
void PNAnalyticsManager::SendUpgradeEvent(const char* itemType, const std::string& itemID, int64_t level,
                                          const CurrencyAmount& cost) {
    RegisterEvent("upgrade", {{"item_type", itemType},
                              {"item", itemID},
                              {"level", level},
                              {"currency", cost.CurrencyID()},
                              {"amount", cost.Amount()}});
}

void PNAnalyticsManager::SendInAppPurchaseEvent(const ProductData& product,
                                                const AbstractPremiumProductData& premiumProduct,
                                                const std::string& gemsPurchased, const std::string& gemBalance) {
    // Revenue reaches only the platforms that track it, while the event below goes to all of them.
    // The price is narrowed to float here, but the event takes it straight from the product.
    LogRevenue(product.ProductID(), float(product.USDPrice()), 1);
    RegisterEvent("in_app_purchase", {{"package_id", product.ProductID()},
                                      {"gross_revenue", product.USDPrice()},
                                      {"product_details", premiumProduct.Serialize()},
                                      {"gems_purchased", gemsPurchased},
                                      {"balance_gems", gemBalance}});
}

void PNAnalyticsManager::SendPremiumCurrencyPurchase(const std::string& purchaseLocationID, const std::string& details,
                                                     int64_t gemCost) {
    // The gem cost is sent as a field of its own, because the common fields show just the balance
    // that is left.
    RegisterEvent("premium_currency_purchase",
                  {{"gem_sink_category", purchaseLocationID}, {"product_details", details}, {"gem_cost", gemCost}});
}

void PNAnalyticsManager::SendDailyTaskCompleted(const TaskInstance& task) {
    KeyedRecord parameters = DescribeTask(task);
    const auto& tasks = ServiceLocator::Get<DataManager>()->GetDailyTasks();
    // The finished task must already be marked completed in DataManager, or the last of three
    // would still give false. An empty list gives true.
    parameters.Set("all_daily_tasks_completed", std::ranges::all_of(tasks, &TaskInstance::IsCompleted));
    RegisterEvent("daily_task_completed", std::move(parameters));
}

void PNAnalyticsManager::SendDailyTaskIncompleted(const TaskInstance& task, int64_t idleHours) {
    KeyedRecord parameters = DescribeTask(task);
    // The hours come from the caller and are passed on unchanged.
    parameters.Set("time_left_idle", idleHours);
    RegisterEvent("daily_task_incomplete", std::move(parameters));
}

void PNAnalyticsManager::SendAchievementCompleted(const AchievementInstance& achievement) {
    // The names and description come from the achievement's own record, the reward and type from
    // its goal data.
    const AchievementData& record = *achievement.GetAchievementData();
    RegisterEvent("achievement_completed", {{"achievement_id", record.ID()},
                                            {"achievement_name", record.DisplayName()},
                                            {"achievement_description", record.Description()},
                                            {"reward_gems", RewardCount(*achievement.GoalData())},
                                            {"achievement_type", achievement.GoalData()->Type()}});
}

void PNAnalyticsManager::SendLangaugeSelectionEvent(const std::string& languageID, bool setBySystem) {
    // The event records the single choice and who made it; the property then keeps the language as
    // a lasting fact about the player.
    RegisterEvent("language_selected", {{"language_id", languageID}, {"set_by_system", setBySystem}});
    SetUserProperty("current_language", languageID);
}
