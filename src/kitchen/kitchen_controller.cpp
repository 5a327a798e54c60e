/*
 * Runs a level in the kitchen, from filling the stations to clearing them. Initialize connects the
 * stations' events, SetupKitchen fills the slots and prepares rules and interface, and PlayIntro
 * leads through the goals popup and the intro to StartLevel. From then on FrameStep advances time,
 * customers and the recipe bar while IsPlaying holds, until TeardownLevel undoes the setup.
 * SetupKitchen has to run before Level is read, because that follows the stored level data without
 * a check.
 */
#include "kitchen/kitchen_controller.h"

#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/recipe_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/service_locator.h"
#include "framework/popups/popup_manager.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/hud/kitchen_transitions_animation_controller.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/hud/pause_menu_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/popups/level_goals_popup.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/scene/kitchen_stage.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/stations/holding_tray.h"
#include "kitchen/stations/ingredient_slot.h"
#include "kitchen/stations/trash_can.h"
#include "tutorials/kitchen_tutorial_controller.h"

using namespace Corvane;

namespace {

// Reached through Engine::Local, so that the static LevelStarted and IsPlaying work without a
// controller.
struct LevelState {
    bool levelStarted = false;
};

// Slot numbers count from 1, so number 3 is index 2. Number 0 gives -1, which turns into a huge
// unsigned index and fails the size check like any number that is too high. A slot that is
// switched off counts as missing, and callers skip the empty result.
template <class Slot>
Ref<Slot> SlotNumbered(const std::vector<Ref<Slot>>& slots, int number, const EntityData& occupant) {
    const auto index = static_cast<size_t>(number - 1);
    if (index < slots.size() && slots[index]->Object().IsActiveSelf()) return slots[index];
    Log::Error("The kitchen has no slot {0} for {1}.", number, occupant.ID());
    return {};
}

} // namespace

KitchenController::KitchenController(KitchenParts parts) : parts(std::move(parts)) {}

// Returns a reference, so the same function both reads and sets the flag.
bool& KitchenController::LevelStarted() {
    return Engine::Local<LevelState>().levelStarted;
}

// An open pause menu sets the time scale to 0, which makes this false although the level is still
// started.
bool KitchenController::IsPlaying() {
    return LevelStarted() && Time::TimeScale() > 0;
}

const LevelData& KitchenController::Level() const {
    return *levelData->Level();
}

// Initialize and TeardownLevel both walk this list, so taps are connected and disconnected for the
// same stations. A new kind of station has to be added here to react to taps.
std::vector<Ref<KitchenItemSlot>> KitchenController::AllStations() const {
    std::vector<Ref<KitchenItemSlot>> all{parts.trash, parts.holdingTray};
    const auto add = [&](const auto& slots) { all.insert(all.end(), slots.begin(), slots.end()); };
    add(parts.applianceSlots);
    add(parts.fridgeIngredientSlots);
    add(parts.shelfIngredientSlots);
    add(parts.customerSlots);
    return all;
}

std::vector<AppliancePtr> KitchenController::GetAppliances() const {
    std::vector<AppliancePtr> appliances;
    for (const auto& slot : parts.applianceSlots) {
        if (slot->IsFilled()) appliances.push_back(slot->Instance());
    }
    return appliances;
}

void KitchenController::Initialize() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // subscribe twice. TeardownLevel clears the flag again.
    if (std::exchange(initialized, true)) return;

    parts.chef->Object().SetActive(true);
    // TeardownLevel does not clear this flag, so the chef's body is not initialized again for a
    // later level.
    if (!std::exchange(chefBodyInitialized, true)) parts.chef->InitializeChef();
    parts.trash->Initialize();
    parts.holdingTray->Initialize();
    for (const auto& station : AllStations()) {
        station->OnKitchenSlotSelected.Add(this, &KitchenController::HandleKitchenTargetInteraction);
    }
    for (const auto& seat : parts.customerSlots) {
        seat->OnCustomerCompleted.Add(this, &KitchenController::HandleCustomerCompleted);
        seat->OnCustomerCleanedUp.Add(this, &KitchenController::HandleCustomerCleanedUp);
    }
    patienceTierCounts.clear();
    InitializeItems();
}

void KitchenController::SetupKitchen(std::shared_ptr<KitchenSetupData> setup, IDs powerUps) {
    levelData = std::move(setup);
    // Kept until StartLevel, because the power-ups are used when play begins and not during setup.
    levelStartPowerUps = std::move(powerUps);
    timeElapsed = 0;
    levelReportFlags.clear();
    levelCurrencyGained.clear();
    currentCompleteState = LevelCompleteState::Incomplete;

    parts.stage->Dress(*levelData, parts);
    parts.chef->Object().SetActive(true);
    // Appliances have to be in their slots before AttachGameplayEvents, which finds them through
    // the filled slots.
    SetupAppliance();
    SetupIngredient();
    SetupCustomers();
    // Before the rules, so that the culprit is known by the time a broken restriction ends the level.
    AttachGameplayEvents();
    SetupRules();
    SetupFever();

    parts.gameplayPauseScreen->InitializePauseMenu(*this);
    parts.gameplayPauseScreen->OnQuitConfirmed.Add(this, &KitchenController::HandlePauseScreenQuit);
    parts.kitchenUI->InitializeKitchenUI(*this, *parts.kitchenTransitionsAnimationController);
    OnKitchenSetup();
}

void KitchenController::SetupAppliance() {
    for (const auto& appliance : levelData->RequiredAppliances()) {
        if (!appliance->IsUnlocked()) continue;
        const auto slot = SlotNumbered(parts.applianceSlots, appliance->ApplianceSlot(), *appliance);
        if (!slot) continue;
        slot->Initialize(*this, appliance);
        // The cast gives null for an appliance that takes no recipes. The others are handed the
        // level's whole recipe list, not a selection of it.
        if (const auto cooker = std::dynamic_pointer_cast<RecipeAppliance>(slot->Instance())) {
            for (const auto& recipe : levelData->RequiredRecipes()) cooker->AddRecipe(recipe);
        }
    }
}

void KitchenController::SetupIngredient() {
    ingredientServed.clear();
    for (const auto& ingredient : levelData->StockIngredients()) {
        if (!ingredient->IsUnlocked()) continue;
        // Any position other than the fridge leads to the shelf. Both sets of slots are numbered
        // from 1 on their own.
        const bool chilled = ingredient->IngredientPlacementSlot() == IngredientData::KitchenIngredientPosition::Fridge;
        const auto& slots = chilled ? parts.fridgeIngredientSlots : parts.shelfIngredientSlots;
        if (const auto slot = SlotNumbered(slots, ingredient->PlacementSlotIndex(), *ingredient)) {
            slot->SetIngredient(ingredient);
        }
    }
}

void KitchenController::AttachGameplayEvents() {
    // These events belong to objects that outlast an attempt, so the handler is removed before it
    // is added. Otherwise a second setup would make it run twice for each event.
    OnCustomerWalkout.Remove(this, &KitchenController::HandleCustomerWalkout);
    OnCustomerWalkout.Add(this, &KitchenController::HandleCustomerWalkout);
    parts.trash->OnTrashUsed.Remove(this, &KitchenController::HandleTrashUsed);
    parts.trash->OnTrashUsed.Add(this, &KitchenController::HandleTrashUsed);
    for (const AppliancePtr& appliance : GetAppliances()) {
        appliance->OnBurnComplete.Add(this, &KitchenController::HandleIngredientBurned);
    }
    // Forgotten here, so that a failure in this attempt cannot point at a culprit from an earlier
    // one.
    lastWalkoutCustomerSlot = nullptr;
    lastBurntAppliance = nullptr;
}

void KitchenController::PlayIntro() {
    // Each step starts from the callback of the one before: the popup starts the intro, and the
    // intro starts the level.
    const auto popup = ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(LevelGoalsPopupTemplate());
    popup->Setup(ruleInstances, {this, [this] {
                                     parts.kitchenTransitionsAnimationController->PlayIntroAnimations(
                                         *this, {this, &KitchenController::StartLevel});
                                 }});
}

void KitchenController::StartLevel() {
    // Set before the tutorials and the power-ups, so that they already find the level started.
    LevelStarted() = true;
    // A spawner left from an earlier start is stopped first, or two would send in customers side
    // by side.
    customerSpawnerRoutine.Stop();
    enableCustomerSpawning = true;
    customerSpawnerRoutine = StartRoutine(CustomerSpawnerRoutine());
    parts.kitchenTutorialController->PlayAllValidTutorials();
    // The exchange empties the list as it is handed over, so another call to StartLevel does not
    // use the same power-ups again.
    UseItems(std::exchange(levelStartPowerUps, {}));
}

void KitchenController::FrameStep() {
    if (!IsPlaying()) return;
    StepWalkQueue();

    const float seconds = Time::DeltaTime();
    timeElapsed += seconds;
    // During a tutorial timeElapsed still grows, but listeners to OnTimeAdvanced are not told, so
    // time stands still for them.
    if (!KitchenServices::InTutorial()) OnTimeAdvanced(seconds);
    // Seated customers get no time during fever, so their waiting does not advance until it ends.
    if (!isInFeverMode) {
        for (const CustomerPtr& customer : GetSeatedCustomers()) customer->AdvanceTime(seconds);
    }
    // Chosen after the customers have advanced, so the bar follows this frame's patience and not
    // the last one's.
    parts.kitchenUI->UpdateLeastPatientCustomer(GetCustomerWithTheLeastPatience());
}

void KitchenController::CleanUpKitchen() {
    // Raised first, while customers, rules and items are still in place for the listeners.
    OnKitchenWillCleanup();
    CleanupCustomers();
    ExitFeverMode();
    DropWalkingQueue();
    parts.chef->EmptyHands(ChefHand::Both);
    for (const AppliancePtr& appliance : GetAppliances()) appliance->ResetAppliance();
    parts.holdingTray->ClearHoldingTray();
    CleanupRules();
    CleanupItem();
    parts.kitchenUI->CleanupUI();
    parts.gameplayPauseScreen->CleanupPauseMenu();
    // Matches the subscription in SetupKitchen. Without it each new attempt would add a handler,
    // and one quit would be handled several times.
    parts.gameplayPauseScreen->OnQuitConfirmed.RemoveAll(this);
}

void KitchenController::TeardownLevel() {
    // Does nothing when the kitchen was not initialized or is already torn down.
    if (!std::exchange(initialized, false)) return;
    LevelStarted() = false;
    // Runs while the handlers are still connected, so seat events raised by clearing the customers
    // can reach this controller.
    CleanUpKitchen();
    for (const auto& station : AllStations()) station->OnKitchenSlotSelected.RemoveAll(this);
    for (const auto& seat : parts.customerSlots) {
        seat->OnCustomerCompleted.RemoveAll(this);
        seat->OnCustomerCleanedUp.RemoveAll(this);
    }
    // Emptied after CleanUpKitchen, which finds the appliances it resets through the filled slots.
    for (const auto& slot : parts.applianceSlots) slot->CleanupSlot();
    for (const auto& slot : parts.fridgeIngredientSlots) slot->ClearIngredient();
    for (const auto& slot : parts.shelfIngredientSlots) slot->ClearIngredient();
    parts.chef->Object().SetActive(false);
}
