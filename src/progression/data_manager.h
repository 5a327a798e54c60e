#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/core/currency_amount.h"
#include "content/core/entity_map.h"
#include "content/goals/goal_data.h"
#include "content/store/premium_product_data.h"
#include "engine/scene/component.h"
#include "framework/core/service_locator.h"
#include "progression/player/keyed_events.h"

class AbstractOfferData;
class AchievementData;
class AchievementInstance;
class ChefBodyData;
class ChefHeadData;
class Converter;
class CurrencyDataObject;
class CustomerGameplayState;
class CustomerInstance;
class CustomerPatienceState;
class DesiredItemOfferData;
class EventData;
class GoalFailureData;
class IMarketItem;
class IngredientData;
class IngredientInstance;
class ItemReward;
class KeepGoingData;
class LanguageData;
class LevelCompletedOfferData;
class LevelReport;
class NodeData;
class PlayerData;
class PowerUpData;
class RecipeData;
class SaveFile;
class ShopData;
class TaskData;
class TaskInstance;
class TokenData;
class TooltipDescription;
class WorldData;
class WorldEventData;
enum class LevelCompleteState;
enum class TokenType;
struct GameContent;
struct MarketTimerSpeedUp;
struct PlatformAchievement;
struct Tuning;

namespace Corvane::inline Popups {
class Popup;
}

/// The hub of the player's state. It loads the content and the tuning, owns the player's record, and is the only way
/// to read or change either. A change merely asks for a save; the file is written at the end of the frame, and at once
/// when the application is paused. A service, started once by Initialize.
///
/// Each family below has its own file in data_manager/. Times are Unix seconds. A look-up that finds nothing logs an
/// error and gives null, unless it says otherwise.
class DataManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"DataManager"};

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    /// Names each currency at most once.
    using Cost = std::vector<CurrencyAmount>;
    /// Called with the new count and the old one.
    using CountListener = Callback<int64_t, int64_t>;
    using MetricUpdateDelegate = Callback<uint64_t, uint64_t>;

    DataManager();
    ~DataManager() override;

    // Start-up

    /// Content that cannot be read aborts the application and throws.
    void Initialize();
    bool Initialized() const { return initialized; }

    void LateStep() override;
    void PauseStep(bool paused) override;
    void DestroyStep() override { DestroyAchievementManager(); }

    Event<> OnDataManagerInitializationComplete;

    // Saving

    /// Asks for the file to be written at the end of the frame.
    void Save() { saveRequested = true; }
    /// Asks for the file to be read again at the end of the frame. Count listeners stay behind with the old record.
    void Load() { loadRequested = true; }
    int64_t SaveTime() const { return lastSaveTime; }
    void PrintSavePath() const;

    // Tuning. Most of these ask the backend at every call and fall back to the static data. So does a remote value
    // below zero, but for the fever's two and the market's price multiplier, whose sign is dropped.

    float FeverLimit() const;
    float FeverDuration() const;
    int64_t QuickContinueCost() const;
    float MarketItemDeliveryTimeScalar() const;
    float MarketPriceScalar() const;
    float TipRewardScalar() const;
    float CustomerPatienceScalar() const;
    int64_t CandyAdWatchTimerReduction() const;
    int64_t CandyTimerReductionCost() const;
    int64_t AllTaskCompleteRewardCount() const;
    int64_t DefaultMarketTimerSpeedUpTime() const;
    int MaxWatchAndEarn() const;
    int64_t WatchAndEarnRefreshTime() const;
    /// How much soft currency one hard currency stands in for.
    int64_t HardToSoftConversion() const;
    int64_t TrashUsageCost() const;
    float CandyPatienceThreshold() const;
    float IngredientUpgradeBonus() const;
    float ApplianceUpgradeBonus() const;
    int64_t RatingPromptCooldownTime() const;
    int64_t DayResetOffset() const;
    int64_t DailyRewardCooldown() const;
    float FoodDeliveryPatienceRestoration() const;
    float CustomerIndecisiveDuration() const;
    const std::string& DefaultHeadID() const;
    const std::string& DefaultBodyID() const;
    const ResourceAddress& DefaultKitchenDoor() const;
    const ResourceAddress& DefaultLoadingTruck() const;
    const std::vector<MarketTimerSpeedUp>& MarketTimerSpeedUpTimes() const;

    // Content

    template <class T, class... MoreMaps>
    static std::shared_ptr<T> GetEntityItemByID(const std::string& id, const EntityMap<T>& map,
                                                const MoreMaps&... more) {
        return FindEntity(id, map, more...);
    }

    /// A key without a translation comes back as it is, after `error` was logged as a warning.
    std::string GetTranslation(const std::string& localizationKey, const std::string& error = {}) const;

    std::shared_ptr<CurrencyDataObject> GetCurrencyData(const std::string& currencyID) const;
    std::shared_ptr<TokenData> GetTokenDataByID(const std::string& tokenID) const;
    std::shared_ptr<TokenData> GetTokenDataForType(TokenType type) const;
    std::shared_ptr<TooltipDescription> GetTooltipDataByID(const std::string& ruleID) const;
    const EntityMap<PowerUpData>& PowerUps() const;
    std::vector<std::string> GetPowerupIDs() const;
    /// The id "random" gives any one of them.
    std::shared_ptr<PowerUpData> GetPowerUpData(const std::string& powerUpID) const;
    std::shared_ptr<KeepGoingData> GetContinueDataForCondition(const std::string& conditionID) const;
    std::shared_ptr<GoalFailureData> GetGoalFailureDataForCondition(const std::string& goalID) const;
    std::shared_ptr<ChefHeadData> GetChefHeadByID(const std::string& headID) const;
    std::shared_ptr<ChefBodyData> GetChefBodyByID(const std::string& bodyID) const;
    std::vector<std::string> GetHeadIDs() const;
    std::vector<std::string> GetBodyIDs() const;
    List<ChefHeadData> GetAllHeadData() const;
    List<ChefBodyData> GetAllBodyData() const;

    // Customer states. These give null without a log.

    std::shared_ptr<CustomerPatienceState> GetCustomerPatienceStateByFloat(float patience) const;
    std::shared_ptr<CustomerPatienceState> GetCustomerPatienceStateByCustomerInstance(const CustomerInstance&) const;
    const List<CustomerGameplayState>& GetOrderedCustomerGameplayState() const;
    std::shared_ptr<CustomerGameplayState> GetFirstGameplayState() const;
    /// The first state follows null; nothing follows the last.
    std::shared_ptr<CustomerGameplayState> GetNextStateFromGameplayState(
        const std::shared_ptr<CustomerGameplayState>& state) const;
    std::shared_ptr<CustomerGameplayState> GetNextStateFromCustomerInstance(const CustomerInstance& customer) const;
    bool HasMoreStates(const std::shared_ptr<CustomerGameplayState>& state) const;
    bool HasMoreStates(const CustomerInstance& customer) const;

    // The player's settings

    /// A player who has no look yet is given the default one.
    const std::string& CurrentChefHead();
    const std::string& CurrentChefBody();
    void SetCurrentChefHead(const std::string& headID);
    void SetCurrentChefBody(const std::string& bodyID);
    bool SFXMuted() const;
    void SetSFXMuted(bool muted);
    bool MusicMuted() const;
    void SetMusicMuted(bool muted);
    int64_t LastRatingPromptTime() const;
    void SetLastRatingPromptTime(int64_t time);
    void SetLanguage(const std::shared_ptr<LanguageData>& language);

    // Flags, metrics and time stamps

    bool HasPlayerFlag(const std::string& flagID) const;
    /// Both raise their event even when nothing changes.
    void SetPlayerFlag(const std::string& flagID);
    void RemovePlayerFlag(const std::string& flagID);

    uint64_t GetMetric(const std::string& metric) const;
    const OrderedMap<std::string, uint64_t>& GetTrackedMetrics() const;
    /// Metrics wrap around at 2^64.
    void SetMetric(const std::string& metricID, uint64_t value);
    void AdvanceMetric(const std::string& metric, uint64_t amount = 1);
    void ReduceMetric(const std::string& metric, uint64_t amount);
    void AddMetricUpdateListener(const std::string& metricID, MetricUpdateDelegate handler);
    void RemoveMetricUpdateListener(const std::string& metricID, const MetricUpdateDelegate& handler);

    bool HasTimeStamp(const std::string& id) const;
    /// -1 when absent.
    int64_t GetTimeStamp(const std::string& id) const;
    bool IsBeforeTimestamp(const std::string& id) const;
    int64_t TimeTillTimeStamp(const std::string& id) const;
    /// These four ask for no save: the stamp is written along with the next change.
    void SetTimeStamp(const std::string& id, int64_t value);
    void SetTimeStampToNow(const std::string& id);
    void IncreaseTimeStamp(const std::string& id, int64_t seconds);
    void DecreaseTimeStamp(const std::string& id, int64_t seconds);

    /// How many multiples of the interval lie between the two times.
    static int64_t IntervalDifference(int64_t a, int64_t b, int64_t interval);
    int64_t GetDayDifferenceFromLastPlayed() const;
    bool HasDayChanged() const { return GetDayDifferenceFromLastPlayed() != 0; }

    Event<const std::string&> OnPlayerFlagSet;
    Event<const std::string&> OnPlayerFlagRemoved;

    // Currencies and purchases

    /// What a price would be paid in. The values are bits, so that one answer can speak for several prices.
    enum class Purchasability { None = 0, OnlySoft = 1, MixedCurrency = 2, OnlyHard = 4 };

    friend constexpr Purchasability operator|(Purchasability a, Purchasability b) {
        return Purchasability(int(a) | int(b));
    }
    friend constexpr bool HasFlag(Purchasability all, Purchasability one) { return (int(all) & int(one)) != 0; }

    std::vector<std::string> GetAllCurrencyIDs() const;
    bool IsCurrency(const std::string& id) const;
    bool IsItem(const std::string& id) const { return !IsCurrency(id); }
    int64_t GetCurrencyValue(const std::string& currencyID) const;
    bool HasSufficientCurrency(const std::string& currencyID, int64_t comparingAmount) const;
    bool HasSufficientCurrency(const Cost& costs) const;
    void ModifyCurrency(const std::string& currencyID, int64_t modifyAmount);
    /// Refuses an amount below zero, which a damaged reward may hold.
    void AddCurrency(const std::string& currencyID, int64_t amount);
    void AddCurrency(const CurrencyAmount& amount) { AddCurrency(amount.CurrencyID(), amount.Amount()); }
    /// These three stop at a balance of 0.
    void RemoveCurrency(const std::string& currencyID, int64_t amount);
    void RemoveCurrency(const Cost& amounts);
    void SetCurrency(const std::string& currencyID, int64_t newAmount);
    void AddCurrencyUpdateListener(const std::string& currencyID, CountListener listener);
    void RemoveCurrencyUpdateListener(const std::string& currencyID, const CountListener& listener);

    /// The price as {soft, hard}, with hard currency standing in for the soft currency that the player lacks.
    Cost GetSplitCost(const Cost& costs) const;
    Purchasability GetPurchasability(const Cost& costs) const;
    /// A player who cannot pay loses nothing and is offered hard currency.
    bool MakePurchase(const Cost& costs);
    bool MakePurchase(const std::string& itemID, int64_t amount, const Cost& costs);
    bool MakePurchase(const GameCurrencyProductData& product);

    // Items. Their counts are never clamped, so test before you take.

    int64_t GetInventoryItemCount(const std::string& itemID) const;
    bool HasSufficientItem(const std::string& itemID, int64_t comparingAmount) const;
    bool CanUseItem(const std::string& itemID) const { return HasSufficientItem(itemID, 1); }
    /// A gain marks the item as new.
    void ModifyInventoryItemCount(const std::string& itemID, int64_t changeAmount);
    /// Refuses a count below zero, as AddCurrency does.
    void AddInventoryItems(const std::string& itemID, int64_t addCount);
    void RemoveInventoryItem(const std::string& itemID, int64_t removeCount);
    void SetInventoryItemCount(const std::string& itemID, int64_t newItemAmount);
    void UseItem(const std::string& itemID) { RemoveInventoryItem(itemID, 1); }
    bool TryUseItem(const std::string& itemID);
    void AddInventoryUpdateListener(const std::string& itemID, CountListener listener);
    void RemoveInventoryUpdateListener(const std::string& itemID, const CountListener& listener);

    static std::string GetNewItemFlagFromID(const std::string& itemID);
    static std::string GetSeenItemFlagFromID(const std::string& itemID);
    /// An item is new from when it is first owned until a screen has shown it.
    bool CheckIfNewItem(const std::string& itemID) const;
    void FlagSeenItem(const std::string& itemID);
    bool CheckIfNewItemAndFlagSeenItem(const std::string& itemID);
    std::vector<std::string> GetNewItemIDs() const;
    /// The market offers only what these nodes' levels make use of.
    void DetermineSeenItems(const List<NodeData>& reachableNodes);
    const OrderedSet<std::string>& SeenAppliancesInWorld() const;
    const OrderedSet<std::string>& SeenIngredientsInWorld() const;

    bool HasInfiniteLives() const;
    bool CanStartALevel() const;
    /// Extends the running period, or starts one now.
    void AddInfiniteLiveTime(int64_t seconds);

    /// When the views are topped up again.
    int64_t GetWatchAndEarnRefreshTime() const;
    int GetAvaliableWatchAndEarns() const;
    bool IsWatchAndEarnAvaliable() const;
    void UseWatchAndEarn();

    Event<bool> OnInfiniteLivesModeChanged;

    // Converters and market deliveries

    bool HasConverter(const std::string& converterID) const;
    /// The player's converter of that id, else the static one, else null without a log.
    std::shared_ptr<Converter> GetConverter(const std::string& converterID) const;
    void AddConverter(const std::shared_ptr<Converter>& converter);
    void RemoveConverter(std::shared_ptr<Converter> converter);

    std::shared_ptr<Converter> GetConverterFromMarketItem(const IMarketItem& marketItem) const;
    List<Converter> GetConvertersFromMarketItems(const List<IMarketItem>& marketItems) const;
    bool HasActiveConverter(const IMarketItem& marketItem) const;
    /// The items whose delivery has arrived. Claim one with its converter's Convert(1), then RemoveConverter.
    List<IMarketItem> GetReadyMarketItemConvertersFromWorld(const WorldData& world) const;
    List<IMarketItem> GetReadyMarketItemConvertersFromCurrentWorld() const;
    bool HasAvailableMarketItemConversionInCurrentWorld() const;

    /// Starts the delivery of the item's next level, which has been paid for.
    void AddMarketItemConverter(const IMarketItem& marketItem);
    void RegisterMarketItemNotification(const IMarketItem& marketItem);
    void UnregisterMarketItemNotification(const IMarketItem& marketItem);
    int64_t GetMarketTimerSpeedUpTime(const IMarketItem& marketItem) const;
    void SpeedUpMarketItemTimer(const IMarketItem& marketItem);
    /// One hard currency for each minute begun.
    CurrencyAmount GetMarketTimerInstantBuyCost(const IMarketItem& marketItem) const;
    CurrencyAmount GetMarketTimerInstantBuyCost(const Converter& converter) const;
    /// Pays for the rest of the wait. The delivery is then ready to be claimed.
    bool InstantlyDeliveryMarketItem(const IMarketItem& marketItem);

    /// Raised in every frame for every delivery, with whether it has arrived.
    Event<bool> OnMarketTimersCanConvertEvent;
    Event<const std::shared_ptr<Converter>&> OnMarketTimersConvertedEvent;

    // Offers, products and shops

    /// Null without a log.
    std::shared_ptr<AbstractOfferData> GetOfferData(const std::string& offerID) const;
    Ref<Corvane::Popup> ServeOffer(const std::string& offerID);
    Ref<Corvane::Popup> ServeOffer(const AbstractOfferData& offer);
    /// Both lists have the highest priority first.
    List<DesiredItemOfferData> GetDesiredItemOffer(const std::string& desiredItemID) const;
    List<LevelCompletedOfferData> GetAvaliableOffers() const;
    /// Both say whether there was an offer to serve.
    bool TrySatisfyingDesire(const std::string& desiredItem, Ref<Corvane::Popup>& popup);
    bool TrySatisfyingDesire(const std::string& desiredItem);
    bool TryServingNeededOffer(Ref<Corvane::Popup>& popup);

    /// Replaced as a whole whenever the backend delivers a catalogue.
    const EntityMap<AbstractPremiumProductData>& Products() const;
    std::shared_ptr<AbstractPremiumProductData> GetProductData(const std::string& productID) const;
    List<AbstractPremiumProductData> GetProductData(AbstractPremiumProductData::ProductType type) const;
    List<AbstractPremiumProductData> GetProductData(AbstractPremiumProductData::ProductGroup group) const;
    List<AbstractPremiumProductData> GetAvailableFeaturedProductData() const;
    std::shared_ptr<ShopData> GetShopData(const std::string& shopID) const;
    /// The featured product, if the shop shows one, and then the shop's own.
    List<AbstractPremiumProductData> GetProductDataFromSKU(const ShopData& shop) const;
    List<AbstractPremiumProductData> GetProductDataFromSKU(const std::string& shopID) const;
    /// Grants a product that has been paid for, and counts the purchase.
    void ReceiveProductPayout(const AbstractPremiumProductData& product);
    void ReceiveProductPayout(const std::string& productID);
    void ReceivePayouts(const List<PayoutData>& payouts);

    // Worlds

    /// Null until the first LoadWorld, and for a moment during each one.
    const std::shared_ptr<WorldData>& CurrentWorld() const { return currentWorld; }
    /// Calls back at the end of the frame. An unknown id loads the default world.
    void LoadWorld(const std::string& worldID, Action onWorldLoaded = {});
    Routine UnloadCurrentWorld();
    /// The id of the world to open at start-up.
    std::string GetLastLoadedWorld() const;

    bool IsValidWorld(const std::string& worldID) const;
    std::shared_ptr<WorldData> GetWorldDataByID(const std::string& worldID) const;
    /// Only the levels of standard worlds are known here.
    std::string GetWorldIDForLevel(const std::string& levelID) const;
    std::shared_ptr<WorldData> GetWorldForLevel(const std::string& levelID) const;
    List<WorldData> GetLoadedWorldData(bool includeEventWorlds) const;
    bool IsLastWorld(const WorldData& world) const;
    /// Adds a standard world, or replaces the one of the same id.
    void LoadWorldData(const KeyedRecord& serializedWorld);
    /// From the current world; null without a log when there is none.
    std::shared_ptr<IngredientData> GetIngredientByID(const std::string& ingredientID) const;

    /// The world that must be beaten first; null for the first world and for event worlds.
    std::shared_ptr<WorldData> GetUnlockingWorld(const WorldData& world) const;
    std::shared_ptr<WorldData> GetUnlockingWorld(const std::string& worldID) const;
    bool IsWorldUnlocked(const std::string& worldID) const;
    bool HasLockedWorlds() const;
    /// The nearest unlocked world with levels left, looking ahead first; null when there is none.
    std::shared_ptr<WorldData> GetNextNonFinishedWorld(const WorldData& finishedWorld) const;
    /// The id of the last world whose first gate is open; empty when there is none.
    std::string GetLatestReplayLevelEnabledWorld() const;
    int64_t GetCurrentWorldKeyCount() const;
    Purchasability HasRecommendedMarketUpgradesInCurrentWorld() const;

    /// These four count what is left to do in all standard worlds together.
    int64_t GetAvaliableKeyCount() const;
    bool HasAvaliableWorldGates(int requiredGateCount) const;
    bool HasAvaliableApplianceUpgrades(int requiredUpgradeCount) const;
    bool HasAvaliableIngredientUpgrades(int requiredUpgradeCount) const;

    /// Announces each newly unlocked world with a popup, one after the other.
    Routine ShowAllWorldUnlocks(Action worldUnlockEventsComplete = {});
    /// Null announces that more worlds are to come.
    Routine ShowWorldUnlock(std::shared_ptr<WorldData> worldToUnlock);

    Event<const std::shared_ptr<WorldData>&> OnWorldLoaded;
    /// With null when no world was current.
    Event<const std::shared_ptr<WorldData>&> OnWorldUnloaded;

    // Levels

    bool IsLevelComplete(const std::string& levelID) const;
    /// Books a played level of the current world: its rewards, metrics and analytics.
    void ReportLevelCompletion(const LevelReport& report);
    /// For the debug menu. It asks for no save.
    void SetLevelState(const std::string& levelID, LevelCompleteState state);

    // Recipes. These give null or nothing, without a log, for an ingredient that no recipe makes.

    /// Every recipe comes after those that make its inputs.
    using RecipeInstructions = std::deque<std::shared_ptr<RecipeData>>;

    std::shared_ptr<RecipeData> GetRecipeByFinalIngredientID(const std::string& ingredientID) const;
    std::optional<RecipeInstructions> GetRecipeInstructionByFinalIngredientID(const std::string& ingredientID) const;
    static std::shared_ptr<RecipeData> GetRecipeFromWorldByFinalIngredientID(const WorldData& world,
                                                                             const std::string& ingredientID);
    static std::optional<RecipeInstructions> GetRecipeInstructionsFromWorldDataByRecipeData(
        const WorldData& world, const std::string& outputIngredientID);
    static RecipeInstructions GetRecipeInstructionsRecursive(const WorldData& world,
                                                             const std::vector<std::string>& outputIngredientIDs);
    static std::string RecipeInstructionsToString(const RecipeInstructions& instructions);
    /// The recipes that some of the ingredients complete exactly, each recipe once.
    static List<RecipeData> GetValidsRecipeDataFromIngredients(const List<RecipeData>& recipes,
                                                               const List<IngredientInstance>& ingredients);
    /// The recipes that use at least one of the ingredients, each recipe once.
    static List<RecipeData> GetPossibleRecipeDataFromIngredients(const List<RecipeData>& recipes,
                                                                 const List<IngredientInstance>& ingredients);

    // Live events

    struct EventChangeReport {
        List<EventData> newlyStartedEvents;
        List<EventData> completedEvents;
    };

    const std::shared_ptr<WorldEventData>& ActiveWorldEvent() const { return activeWorldEvent; }
    bool HasActiveEventWorld() const { return activeWorldEvent != nullptr; }
    bool IsEventWorldActive(const std::string& eventWorldID) const;
    bool IsEventWorld(const std::string& worldID) const;
    /// Of the records that open the world: the live one, else the one that ended last, else the last. Null without
    /// a log.
    std::shared_ptr<WorldEventData> GetEventForEventWorld(const std::string& eventWorldID) const;
    /// The record that opens the world next, once the moment is past; null when none is to come.
    std::shared_ptr<WorldEventData> GetNextEventForEventWorld(const std::string& eventWorldID) const;
    /// The event that matters most comes last.
    List<EventData> GetActiveEvents(bool filterWorldEvents) const;
    /// A negative end means now.
    EventChangeReport GenerateEventChangeReport(int64_t startTimestamp, int64_t endTimestamp = -1) const;
    /// Schedules the reminders at half and at nine tenths of the event's time.
    void RegisterNotificationEvents(const EventData& eventData);
    void PrintActiveEvents() const;

    /// Not raised for an event that is already live at start-up.
    Event<const std::shared_ptr<EventData>&> OnEventStart;
    Event<const std::shared_ptr<EventData>&> OnEventEnded;

    // Achievements

    /// A miss of these two is only worth an information line.
    std::shared_ptr<AchievementData> GetAchievementDataByID(const std::string& id) const;
    std::shared_ptr<AchievementInstance> GetAchievementByID(const std::string& id) const;
    List<AchievementInstance> GetAchievements() const;
    /// In the order in which the list shows them.
    List<AchievementInstance> GetVisibleAchievements() const;
    bool IsAchievementAvailable(const AchievementData& achievement) const;
    bool HasRecievableAchievementPayout() const;
    void PushAchievementProgress() const;
    /// For the reader of the player's record. Leaves out achievements that are no longer part of the game.
    EntityMap<AchievementInstance> CreateAchievementInstances(const JsonList& savedAchievements);

    Event<AchievementInstance&, bool> OnAchievementPayoutCollected;

    // Daily tasks. They turn over at start-up only.

    using GoalTypes = std::vector<AbstractGoalData::GoalType>;

    const List<TaskInstance>& GetDailyTasks() const;
    void GenerateNewDailyTasks();
    /// Tops the day's tasks up to three.
    void CheckTaskCount();
    /// Both are true when there are no tasks.
    bool AreAllDailyTasksCompleted() const;
    bool AreAllDailyTasksClaimed() const;
    bool HasRecievableDailyTaskPayout() const;
    /// For the reader of the player's record. Leaves out tasks that are no longer part of the game.
    List<TaskInstance> CreateTaskInstances(const JsonList& savedTasks);

    const std::shared_ptr<ItemReward>& GetCurrentDailyPrize() const;
    std::shared_ptr<ItemReward> GetRandomDailyTaskReward() const;
    bool HasReceivedDailyTaskPrize() const;
    bool CanReceiveDailyTaskPrize() const { return AreAllDailyTasksClaimed() && !HasReceivedDailyTaskPrize(); }
    /// Marks the prize as claimed. The caller has applied it.
    void HandleReceivingDailyTaskPrize();

    std::shared_ptr<TaskData> GetTaskDataByID(const std::string& taskID) const;
    List<TaskData> GetAvailableTaskData(const List<TaskData>& excludedTasks = {}) const;
    List<TaskData> GetTaskDataByType(const GoalTypes& types) const;
    List<TaskData> GetTaskDataExcludingByType(const GoalTypes& types) const;
    static List<TaskData> GetTasksByType(List<TaskData> tasks, const GoalTypes& types);
    static List<TaskData> GetTasksExcludingByType(List<TaskData> tasks, const GoalTypes& types);
    /// Draws by weight, never two of one goal type. There may be fewer than were asked for.
    List<TaskData> GetRandomTasks(int tasksToGet, const List<TaskData>& existingTasks = {}) const;
    List<TaskData> GetRandomDailyTasks() const;

    Event<const List<TaskInstance>&> OnNewDailyTasksGenerated;
    Event<TaskInstance&, bool> OnDailyTaskPayoutCollected;
    Event<bool> OnAllDailyTasksPayoutCollected;
    Event<const std::shared_ptr<ItemReward>&> OnDailyTaskPrizeReceived;

    // The daily reward

    static constexpr int DAILY_REWARD_WEEK_LENGTH = 7;

    /// Both start the next week when this one is used up.
    List<ItemReward> GetCurrentDailyRewardWeek();
    int GetCurrentDailyRewardIndex();
    bool IsDailyRewardAvaliable() const;
    /// In seconds; negative once it is waiting.
    float GetTimeTillNextDailyReward() const;
    /// Opens the gift box. Nothing changes until the player has claimed what is in it.
    void CollectDailyReward(bool didDouble, Action collectedCallback = {});
    /// Schedules the reminder of the next reward, asking first when notifications are off.
    void HandleDailyRewardCollected();

    Event<const std::shared_ptr<ItemReward>&, bool> OnDailyRewardCollected;

private:
    // Start-up
    void LoadContent();
    void LoadInternal();
    void ReleaseSession();
    void InitializeNewSession();
    void InitializeTime();
    OrderedMap<std::string, int64_t> DefaultTimeStamps() const;

    // What the backend supplies
    void InitializeBackendData();
    void HandleNewProductData(const std::string& text);
    void HandleSegmentsUpdated();

    // Saving
    void SaveInternal();
    /// At quit, after every quit step: the pause before it has written the file already.
    void WriteRequestedSave();
    bool TryLoadingSession();
    void LoadSessionData(const KeyedRecord& envelope);
    void HandleWriteFailure(const std::string& reason);
    Routine TellPlayer(std::string titleKey, std::string bodyKey);

    // Items
    void FlagOwnedItemsAsNew();
    void AnnounceInfiniteLivesChange();

    // Converters and market deliveries
    void InitializeConverter();
    void SetUpPlayerConverter(Converter& converter);
    void CleanUpConverters();
    void HandleMarketTimerConversionCheck(bool isConversionPossible);
    void HandleMarkterTimerConverted(const std::shared_ptr<Converter>& converter);
    void RetargetDelivery(const std::string& itemID);
    void RetargetDeliveries();

    // Worlds
    void InitializeWorldData();
    void UpdateWorldDataListing(const std::shared_ptr<WorldData>& newWorld);
    void RemoveWorldData(const std::string& worldID);
    Routine SwitchToWorld(std::string worldID, Action onWorldLoaded);

    // Live events
    void LoadEventData();
    Routine CheckForEventUpdates();
    void MarkEventActive(const std::shared_ptr<EventData>& event);
    void HandleEventActivation(const std::shared_ptr<EventData>& activatingEvent);
    void HandleEventDeactivation(const std::shared_ptr<EventData>& completedEvent);

    // Achievements
    void InitializeAchievements();
    void DestroyAchievementManager();
    std::shared_ptr<AchievementInstance> CreateAchievementInstance(const std::shared_ptr<AchievementData>& record);
    void HandleAchievementPayoutCollected(AchievementInstance& achievement, bool status);
    void ProcessAuthentication(bool success);
    Routine WaitForPlatformAuthentication();
    void ProcessLoadedAchievements(const std::vector<PlatformAchievement>& platformAchievements);
    std::shared_ptr<AchievementInstance> GetAchievementByMatchingPlatformAchievement(const PlatformAchievement&) const;

    // Daily tasks and the daily reward
    void InitializeTask();
    void AddDailyTasks(const List<TaskData>& tasks);
    void ListenForPayout(TaskInstance& task);
    void HandleDailyTaskPayoutCollected(TaskInstance& task, bool status);
    void InitializeDailyRewards();
    void CreateNewDailyRewardSchedule();
    void RenewUsedUpWeek();

    std::unique_ptr<Tuning> tuning;
    std::unique_ptr<GameContent> content;
    /// Never null: an empty record stands in until start-up.
    std::unique_ptr<PlayerData> playerData;
    KeyedEvents<uint64_t, uint64_t> updateEvents;

    EntityMap<WorldData> worldDataMap;
    List<WorldData> orderedWorldListing;
    OrderedMap<std::string, std::string> levelToWorldMap;
    EntityMap<WorldData> eventWorlds;
    std::shared_ptr<WorldData> currentWorld;

    EntityMap<EventData> events;
    List<EventData> activeEvents;
    std::shared_ptr<WorldEventData> activeWorldEvent;
    RoutineHandle eventCheck;

    std::unique_ptr<SaveFile> saveFile;
    int64_t lastSaveTime = 0;
    /// In unscaled time. Later than now only while a failed write waits for its next try.
    double nextWriteTime = 0;
    bool hasToldOfWriteFailure = false;

    bool initialized = false;
    bool saveRequested = false;
    bool loadRequested = false;
    bool previousInfiniteLives = false;
};
