#pragma once

#include "content/rules/level_report.h"
#include "content/rules/level_rule.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_parts.h"
#include "kitchen/popups/keep_going_options.h"
#include "kitchen/power_up_timer.h"

#include <deque>

class IChefWalkingTarget;
class KitchenItemSlot;
class KitchenSetupData;
class LevelData;

/// Runs a level: it walks the chef from tap to tap, seats and settles customers, keeps the earnings, fever and
/// power-ups, and judges the outcome by the level's rules. It lives as long as the kitchen scene, which calls
/// Initialize, SetupKitchen and PlayIntro in turn; every way out of a level ends in one OnLevelFinished.
class KitchenController : public Component {
public:
    using LevelCompleteState = ::LevelCompleteState;
    using RuleCondition = AbstractLevelRule::RuleCondition;
    using PatienceTier = CustomerPatienceState::PatienceTier;
    using IDs = std::vector<std::string>;

    static constexpr auto CUSTOMER_SERVED_METRIC = "CustomerServed";
    static constexpr auto TIPS_EARNED_METRIC = "TipsEarned";
    static constexpr auto CURRENCY_EARNED_IN_WORLD_FORMATTER = "CurrencyEarnedIn_{0}";
    static constexpr auto FEVER_MODE_METRIC = "FeverMode";
    static constexpr auto INGREDIENT_SERVED_METRIC_FORMATTED = "{0}_IngredientServed";

    static constexpr auto DOUBLE_COINS = "PowerUp_DoubleCoins";
    static constexpr auto NO_BURN = "PowerUp_NoBurn";
    static constexpr auto INSTANT_COOK = "PowerUp_InstantCook";
    static constexpr auto INSTANT_FEVER = "PowerUp_InstantFever";

    explicit KitchenController(KitchenParts parts);

    /// A level has started, is not being judged, and the game is not paused.
    static bool IsPlaying();

    // Set-up and teardown (kitchen_controller.cpp)
    /// Does nothing until the next TeardownLevel once it has run.
    void Initialize();
    /// The power-ups are used when the level starts.
    void SetupKitchen(std::shared_ptr<KitchenSetupData> setup, IDs powerUps);
    /// Shows the goals, opens the door and then starts the level.
    void PlayIntro();
    void StartLevel();
    /// Ends the level's activity; SetupKitchen may follow.
    void CleanUpKitchen();
    /// Also empties and unhooks the stations; Initialize may follow.
    void TeardownLevel();

    const std::shared_ptr<KitchenSetupData>& GetLevelData() const { return levelData; }
    const Ref<ChefController>& Chef() const { return parts.chef; }
    const Ref<TrashCan>& Trash() const { return parts.trash; }
    const Ref<HoldingTray>& GetHoldingTray() const { return parts.holdingTray; }
    const std::vector<Ref<ApplianceSlot>>& ApplianceSlots() const { return parts.applianceSlots; }
    const std::vector<Ref<IngredientSlot>>& FridgeIngredientSlots() const { return parts.fridgeIngredientSlots; }
    const std::vector<Ref<IngredientSlot>>& ShelfIngredientSlots() const { return parts.shelfIngredientSlots; }
    const std::vector<Ref<CustomerSlot>>& CustomerSlots() const { return parts.customerSlots; }
    const Ref<KitchenUIController>& KitchenUI() const { return parts.kitchenUI; }
    std::vector<AppliancePtr> GetAppliances() const;
    float TimeElapsed() const { return timeElapsed; }

    // The chef's walk queue (kitchen_controller_walking.cpp)
    void HandleKitchenTargetInteraction(KitchenItemSlot& newTarget);
    void DropWalkingQueue();
    const std::deque<Ref<IChefWalkingTarget>>& WalkingTargets() const { return walkingTargets; }
    bool CanChefHoldMoreItems() const;
    void GiveChefIngredientByID(const std::string& ingredientID);

    // Customers (kitchen_controller_customers.cpp)
    void SetCustomerSpawnState(bool enabled) { enableCustomerSpawning = enabled; }
    void SpawnCustomer();
    /// Seats a customer whatever the level's queue says. A request that cannot be met is only logged.
    void ForceCreateCustomer(const std::string& orderID, const std::string& slotID);
    /// In seat order.
    std::vector<CustomerPtr> GetSeatedCustomers() const;
    /// On a tie the earlier seat; none in an empty restaurant.
    CustomerPtr GetCustomerWithTheLeastPatience() const;
    Ref<CustomerSlot> GetCustomerSlotFromCustomerInstance(const CustomerInstance& customer) const;
    std::vector<Ref<CustomerSlot>> GetEmptyCustomerSlots() const;
    /// A level may use fewer seats at once than the kitchen has.
    bool AreSeatsOpen() const;
    bool AreAllSeatsEmpty() const { return GetSeatedCustomers().empty(); }
    int SeatedCustomerCount() const { return static_cast<int>(GetSeatedCustomers().size()); }

    // Service and earnings (kitchen_controller_service.cpp)
    /// No source of earnings goes below zero.
    void UpdateEarnedCurrency(const Earnings& change);
    const Earnings& LevelCurrencyGained() const { return levelCurrencyGained; }
    int64_t CustomersServed() const { return customersServed; }
    const OrderedMap<std::string, int64_t>& IngredientServed() const { return ingredientServed; }
    const OrderedMap<PatienceTier, int>& PatienceTierCounts() const { return patienceTierCounts; }
    /// Which of "burn", "trash" and "walkout" have happened.
    const OrderedSet<std::string>& LevelFlags() const { return levelReportFlags; }

    // Rules (kitchen_controller_rules.cpp)
    const std::vector<RulePtr>& RuleInstances() const { return ruleInstances; }
    /// The first rule of that type, if there is one.
    RulePtr GetRule(std::string_view ruleType) const;
    bool HasRule(std::string_view ruleType) const { return GetRule(ruleType) != nullptr; }
    std::vector<RulePtr> GetRuleInstanceByCondition(RuleCondition condition) const;
    bool HasInvokedAnyFailureCondition() const;
    /// Every limit is reached or, in a level without limits, every goal.
    bool HasMetAllEndConditions() const;
    /// The level has no limits and every goal is reached.
    bool CheckSoloVictory() const;
    /// Seconds; -1 in a level without a time rule.
    float GetTimeRemaining() const;

    // The end of a level (kitchen_controller_ending.cpp)
    /// Judges the level as soon as no tutorial is running.
    void HandleLevelCompleted();
    LevelCompleteState CurrentCompleteState() const { return currentCompleteState; }
    bool HasUsedVideoContinue() const { return hasUsedVideoContinue; }

    // Fever (kitchen_controller_fever.cpp)
    void ChangeFever(float feverChange);
    /// With a duration of zero or less the meter does not drain.
    void EnterFeverMode(float feverModeDuration);
    void ExitFeverMode();
    bool IsInFeverMode() const { return isInFeverMode; }
    float CurrentFeverAmount() const { return currentFeverAmount; }
    float PercentFever() const;
    int64_t FeverModesOccurances() const { return feverModesOccurances; }

    // Candy and power-ups (kitchen_controller_items.cpp)
    bool CanUseItem(const std::string& itemID) const;
    void TryUseItem(const std::string& itemID);
    void UseItem(const std::string& itemID);
    /// Stops the clock until the power-ups' intro has played.
    void UseItems(const IDs& itemIDs);
    /// An id without a timer is logged and gives none.
    PowerUpTimer* GetPowerUpTimer(const std::string& powerUpTimerID) const;
    int64_t PowerUpsUsed() const { return powerUpsUsed; }
    const OrderedSet<std::string>& EnabledPowerupIDs() const { return enabledPowerupIDs; }

    Event<> OnKitchenSetup;
    Event<> OnKitchenWillCleanup;
    Event<> OnContinueOffered;
    Event<std::shared_ptr<LevelReport>> OnLevelFinished;
    /// Carries the change in the level's earnings.
    Event<int64_t> OnCurrencyEarned;
    /// Carries the frame's seconds. The level's clock stands still during a tutorial.
    Event<float> OnTimeAdvanced;
    Event<CustomerPtr> OnCustomerSeated;
    Event<CustomerPtr> OnCustomerServed;
    Event<CustomerPtr> OnCustomerWalkout;
    Event<> OnEnteredFeverMode;
    Event<> OnExitedFeverMode;
    Event<float> OnNewFeverPercentEvent;

protected:
    void StartStep() override { Initialize(); }
    void FrameStep() override;

private:
    /// The last rule of each kind that stands between the player and a win.
    struct Verdict {
        RulePtr missedGoal;
        RulePtr exceededLimit;
        RulePtr failedRestriction;
    };

    static bool& LevelStarted();
    const LevelData& Level() const;
    std::vector<Ref<KitchenItemSlot>> AllStations() const;
    void SetupAppliance();
    void SetupIngredient();
    void AttachGameplayEvents();

    void StepWalkQueue();
    void UpdateWalkTargetCount();

    void SetupCustomers();
    void CleanupCustomers();
    Routine CustomerSpawnerRoutine();
    void SpawnCustomerFromQueue();
    void CreateCustomer(const std::string& orderID);
    CustomerPtr CreateNewCustomer(const std::string& orderID, bool randomSkin) const;
    void Seat(CustomerSlot& seat, const CustomerPtr& customer);
    void HandleCustomerCleanedUp();

    void HandleCustomerCompleted(CustomerPtr customer);
    void BookService(const CustomerInstance& customer);
    void AddServedIngredient(const std::string& ingredientID);
    void HandleCustomerWalkout(CustomerPtr customer);
    void HandleTrashUsed(const IngredientList& items);
    void HandleIngredientBurned(ApplianceInstance& burntAppliance, IngredientPtr burntIngredient);

    void SetupRules();
    void CleanupRules();
    void HandleRuleReachedTargetAmount(AbstractRuleInstance& ruleInstance);
    void HandleAllEndConditionsMet() { enableCustomerSpawning = false; }
    Verdict Judge() const;

    Routine WaitForTutorials(Action onTutorialComplete);
    void CompleteLevel();
    Ref<SceneObject> CulpritOf(const AbstractRuleInstance& restriction) const;
    void PlayLoss(RulePtr failedCondition, RulePtr missedGoal);
    void OfferContinue(RulePtr failedCondition, RulePtr missedGoal);
    void HandleKeepGoingSuccess(KeepGoingOptions keepGoingOption);
    void HandleLevelSucceeded();
    void HandleLevelFailed();
    void HandlePauseScreenQuit();
    void HandleRetry();
    Routine ResetKitchen();

    void SetupFever();
    Routine FeverModeRoutine(float duration);
    void RefillEveryonesPatience();

    void InitializeItems();
    void UseCandy();
    void UsePowerUp(const std::string& powerUpID);
    void StartPowerUpDuration(const std::string& powerUpTimerID);
    void PowerUpIntroCompleted();
    void CleanupItem();

    KitchenParts parts;
    bool initialized = false;
    bool chefBodyInitialized = false;

    std::shared_ptr<KitchenSetupData> levelData;
    IDs levelStartPowerUps;
    float timeElapsed = 0;

    std::deque<Ref<IChefWalkingTarget>> walkingTargets;
    /// The targets that show queue badges.
    std::deque<Ref<IChefWalkingTarget>> previousWalkingTargets;

    RoutineHandle customerSpawnerRoutine;
    bool enableCustomerSpawning = true;
    bool forceAttemptToSpawnCustomer = false;
    size_t currentOrderIndex = 0;
    std::deque<std::string> orderIDQueue;
    std::string lastSpawnedCustomer;
    IDs validRandomSkins;

    Earnings levelCurrencyGained;
    int64_t customersServed = 0;
    OrderedMap<std::string, int64_t> ingredientServed;
    OrderedSet<std::string> levelReportFlags;
    Ref<CustomerSlot> lastWalkoutCustomerSlot;
    Ref<ApplianceInstance> lastBurntAppliance;

    std::vector<RulePtr> ruleInstances;
    LevelCompleteState currentCompleteState = LevelCompleteState::Incomplete;

    RoutineHandle feverModeRoutine;
    float currentFeverAmount = 0;
    int64_t feverModesOccurances = 0;
    bool isInFeverMode = false;
    bool inifiniteFever = false;

    // These carry over into a retry.
    OrderedMap<std::string, std::shared_ptr<PowerUpTimer>> powerUpTimers;
    OrderedSet<std::string> enabledPowerupIDs;
    int64_t powerUpsUsed = 0;
    OrderedMap<PatienceTier, int> patienceTierCounts;
    bool hasUsedVideoContinue = false;
};
