/*
 * Puts up, connects and takes down the appliance of one station. Initialize clears the slot,
 * creates the view and the instance for the record, and subscribes them to the power-up timers and
 * the kitchen's UI. From then on the chef's visits go straight to the instance. CleanupSlot
 * returns the station to its empty state.
 */
#include "kitchen/stations/appliance_slot.h"

#include "content/market/appliance_data.h"
#include "engine/core/log.h"
#include "kitchen/cooking/ready_made_appliance.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/views/appliance_ui_controller.h"
#include "kitchen/views/appliance_view.h"

ApplianceSlot::ApplianceSlot(StationParts station, Ref<ApplianceUIController> slotUI)
    : KitchenItemSlot(std::move(station)), slotUI(std::move(slotUI)) {}

void ApplianceSlot::Initialize(KitchenController& kitchen, const std::shared_ptr<ApplianceData>& record) {
    CleanupSlot();
    CreateAppliance(record);
    if (!applianceInstance) {
        // The slot has already been cleared, so after this error it stays empty and counts as not
        // filled.
        Log::Error("Unknown appliance type being added to slot {0}: {1}", SlotID(), EnumName(record->Type()));
        return;
    }
    applianceInstance->InitializeInstance();
    applianceView->Initialize(*applianceInstance, *slotUI);
    FollowPowerUps(kitchen);
    applianceInstance->OnCookingComplete.Add(kitchen.KitchenUI(), &KitchenUIController::HandleIngredientCompleted);
}

// The view comes first because the instance is constructed with it. For any other type both
// members stay null, which is how Initialize notices.
void ApplianceSlot::CreateAppliance(const std::shared_ptr<ApplianceData>& record) {
    if (record->Type() == ApplianceData::ApplianceType::RecipeAppliance) {
        const auto view = RecipeApplianceViewTemplate(record->ApplianceView()).Instantiate(Figure());
        applianceView = view;
        applianceInstance = std::make_shared<RecipeAppliance>(record, view);
    } else if (const auto readyMade = std::dynamic_pointer_cast<ReadyMadeApplianceData>(record)) {
        applianceView = ApplianceViewTemplate(record->ApplianceView()).Instantiate(Figure());
        applianceInstance = std::make_shared<ReadyMadeAppliance>(readyMade, applianceView);
    }
}

// The timers call the appliance itself and not the slot, so the subscriptions belong to the
// appliance that stands here now. Both timers must exist, as they are dereferenced unchecked.
void ApplianceSlot::FollowPowerUps(const KitchenController& kitchen) {
    PowerUpTimer& instantCook = *kitchen.GetPowerUpTimer(KitchenController::INSTANT_COOK);
    PowerUpTimer& noBurn = *kitchen.GetPowerUpTimer(KitchenController::NO_BURN);
    ApplianceInstance* appliance = applianceInstance.get();
    instantCook.PowerUpStarted.Add(appliance, &ApplianceInstance::EnterInstantCookMode);
    instantCook.PowerUpEnded.Add(appliance, &ApplianceInstance::ExitInstantCookMode);
    noBurn.PowerUpStarted.Add(appliance, &ApplianceInstance::EnterNoBurnMode);
    noBurn.PowerUpEnded.Add(appliance, &ApplianceInstance::ExitNoBurnMode);
    // Ready-made appliances stop here: they follow the modes but get neither the no-burn display
    // nor the instant-cook effect.
    if (!applianceView.As<RecipeApplianceView>()) return;

    appliance->OnCookingComplete.Add(this, &ApplianceSlot::HandleCookingComplete);
    // Tied to the appliance, so that they end with it: the station's display outlives many.
    noBurn.PowerUpStarted.Add(appliance, [ui = slotUI] { ui->StartDontBurn(); });
    noBurn.PowerUpEnded.Add(appliance, [ui = slotUI] { ui->EndDontBurn(); });
}

// Also works on a slot that is already empty, as on the first Initialize; then it only switches
// the display off.
void ApplianceSlot::CleanupSlot() {
    if (applianceView) {
        applianceView->CleanupApplianceView();
        // Hidden first, so that the old view is out of sight even if its destruction takes until
        // later in the frame.
        applianceView->Object().SetActive(false);
        applianceView->Object().Destroy();
    }
    applianceView = nullptr;
    applianceInstance = nullptr;
    slotUI->Object().SetActive(false);
}

bool ApplianceSlot::HandleChefInteraction(ChefController& chef) {
    return applianceInstance && applianceInstance->HandleInteraction(chef);
}

void ApplianceSlot::HandleCookingComplete() {
    // Ordinary cooking raises the same event, so the mode is checked before the effect plays.
    if (applianceInstance->InstantCook()) slotUI->PlayInstantCook();
}
