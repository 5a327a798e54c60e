#pragma once

#include "services/analytics/analytics_manager.h"

class AbstractPremiumProductData;
class AchievementInstance;
class CurrencyAmount;
class TaskInstance;
namespace Corvane::inline IAP {
class ProductData;
}

/// The game's analytics service, for the whole run. It adds the time, the platform and the balances to every event,
/// builds the events that several places send, and keeps the user properties in step with the player.
class PNAnalyticsManager : public Corvane::AnalyticsManager {
public:
    // The events that others build themselves and hand to RegisterEvent.
    static constexpr const char* INSTALL_EVENT = "install";
    static constexpr const char* LEVEL_START_EVENT = "level_start";
    static constexpr const char* LEVEL_END_EVENT = "level_end";
    static constexpr const char* LEVEL_RETRY_EVENT = "level_retry";
    static constexpr const char* TUTORIAL_START_EVENT = "TutorialStart";
    static constexpr const char* TUTORIAL_END_EVENT = "TutorialEnd";
    static constexpr const char* WATCH_AND_EARN_EVENT = "watch_and_earn";
    static constexpr const char* INSTALL_DATE_PROPERTY = "install_date";

    PNAnalyticsManager();

    void Initialize() override;
    /// Once, when the player's record has been loaded.
    void SetupGameAnalytics();
    /// Gives the start-up properties to a platform that came too late for them.
    void HandleAnalyticsComponentInitialized(Corvane::AbstractAnalyticsPlatform& platform);

    void RegisterEvent(const std::string& eventID, KeyedRecord parameters = {}) override;

    void SendPowerupUsedEvent(const std::string& worldID, const std::string& levelID, const std::string& powerupID);
    void SendApplianceUpgradedEvent(const std::string& applianceID, int64_t upgradeLevel, const CurrencyAmount& cost);
    void SendIngredientUpgradedEvent(const std::string& ingredientID, int64_t upgradeLevel, const CurrencyAmount& cost);
    void SendInAppPurchaseEvent(const Corvane::ProductData& product, const AbstractPremiumProductData& premiumProduct,
                                const std::string& gemsPurchased, const std::string& gemBalance);
    void SendPremiumCurrencyPurchase(const std::string& purchaseLocationID, const std::string& details,
                                     int64_t gemCost);
    void SendDailyTaskCompleted(const TaskInstance& task);
    void SendDailyTaskIncompleted(const TaskInstance& task, int64_t idleHours);
    void SendAchievementCompleted(const AchievementInstance& achievement);
    void SendLangaugeSelectionEvent(const std::string& languageID, bool setBySystem);

private:
    void HandleBackendSegmentUpdate();
    void HandleHardCurrencyUpdate(int64_t newBalance, int64_t oldBalance);
    void HandleSoftCurrencyUpdate(int64_t newBalance, int64_t oldBalance);
    void SendUpgradeEvent(const char* itemType, const std::string& itemID, int64_t level, const CurrencyAmount& cost);
};
