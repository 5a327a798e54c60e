/*
 * Follows one appliance through its events and turns them into pictures, sounds, bars and the
 * waiting output. The handlers update the bars, output and sounds at once but merely record the
 * visual state; LateStep then brings the animator and the body sprite in line with it. Initialize
 * must come before the handlers and ResetApplianceView, as they use the controller and the UI it
 * stores.
 */
#include "kitchen/views/appliance_view.h"

#include "app/audio/audio_manager.h"
#include "content/market/appliance_data.h"
#include "engine/core/numbers.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/widgets/displays.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/views/appliance_ui_controller.h"

using CookingBars = ApplianceUIController::CookingBars;

namespace {

constexpr auto APPLIANCE_IDLE_TRIGGER = "Inactive";
constexpr auto APPLIANCE_ACTIVE_TRIGGER = "Active";
constexpr auto BURNING_APPLIANCE_TRIGGER = "Burning";
constexpr auto ABOUT_TO_BURN_FLAG = "Scorching";

/// Food that is about to burn beeps this many times, over the last part of its bar.
constexpr int WARNING_BEEPS = 4;
constexpr float WARNING_START = 0.55f;

} // namespace

void ApplianceView::Initialize(ApplianceInstance& appliance, ApplianceUIController& ui) {
    controller = appliance;
    viewUI = ui;
    ui.InitializeUI();
    // InitializeUI has just cleared the output, so a dish that is already done must be put back.
    UpdateOutputDisplay();
    skin = ValueOr(parts.skins, appliance.Data()->GetCurrentApplianceLevelData()->ApplianceSkinID());
    parts.body->SetSprite(skin.idle);

    // A handler added here needs its RemoveAll in CleanupApplianceView, or the appliance would go
    // on calling this view.
    appliance.OnCookingStart.Add(this, &ApplianceView::HandleCookingStart);
    appliance.OnCookUpdate.Add(this, &ApplianceView::HandleCookingProgress);
    appliance.OnCookingComplete.Add(this, &ApplianceView::HandleCookingComplete);
    appliance.OnBurnUpdate.Add(this, &ApplianceView::HandleBurnProgress);
    appliance.OnBurnComplete.Add(this, &ApplianceView::HandleBurnComplete);
    appliance.OnChefIngredientPickup.Add(this, &ApplianceView::HandleChefPickup);
}

void ApplianceView::CleanupApplianceView() {
    // Nothing was subscribed if Initialize never ran.
    if (!controller) return;
    controller->OnCookingStart.RemoveAll(this);
    controller->OnCookUpdate.RemoveAll(this);
    controller->OnCookingComplete.RemoveAll(this);
    controller->OnBurnUpdate.RemoveAll(this);
    controller->OnBurnComplete.RemoveAll(this);
    controller->OnChefIngredientPickup.RemoveAll(this);
    viewUI->ClearUI();
}

// Goes back to idle but does not simply hide the dish: the output follows the appliance's own
// state. That is why this serves both the end of cooking and the chef's pickup.
void ApplianceView::ResetApplianceView() {
    currentState = ApplianceVisualState::Idle;
    SetWarnings(0);
    viewUI->SetCurrentCookBar(CookingBars::None);
    UpdateOutputDisplay();
}

void ApplianceView::HandleCookingStart() {
    currentState = ApplianceVisualState::Cooking;
    viewUI->SetCurrentCookBar(CookingBars::Cooking);
    viewUI->CookBar()->SetFill(0);
    UpdateOutputDisplay();
    PlaySFX(parts.cookingSound, 0.8f);
}

void ApplianceView::HandleCookingProgress(float progress) {
    viewUI->CookBar()->SetFill(progress);
}

void ApplianceView::HandleCookingComplete() {
    ResetApplianceView();
    PlaySFX("sfx/cook_done", 0.8f);
}

void ApplianceView::HandleBurnProgress(float progress) {
    viewUI->SetCurrentCookBar(CookingBars::Burning);
    viewUI->BurnBar()->SetFill(progress);
    // Splits the bar from 0.55 to 1 into four equal parts. At 0.7 this is 0.33 * 4 = 1.33, rounded
    // up to 2; at 0.9 it is 3.11, rounded up to 4.
    SetWarnings(CeilTo(InverseLerp(WARNING_START, 1, progress) * WARNING_BEEPS));
}

void ApplianceView::HandleBurnComplete() {
    currentState = ApplianceVisualState::Burning;
    SetWarnings(0);
    UpdateOutputDisplay();
    PlaySFX("sfx/burnt");
}

void ApplianceView::SetWarnings(int count) {
    // Progress arrives many times within one part, so the beep sounds when the count rises and not
    // on each call.
    if (count > warnings) PlaySFX("sfx/burn_warning", 0.8f);
    warnings = count;
    parts.applianceAnimationController->SetBoolean(ABOUT_TO_BURN_FLAG, count > 0);
}

void ApplianceView::UpdateOutputDisplay() {
    const bool ready = controller->CurrentApplianceState() == ApplianceInstance::ApplianceState::CookingComplete;
    viewUI->ShowOutput(ready ? controller->OutputIngredient() : nullptr);
}

void ApplianceView::LateStep() {
    // Stores the new state and compares the old one with it. A change that is undone before this
    // step, such as idle to cooking and back, sets off no trigger.
    if (std::exchange(previousState, currentState) == currentState) return;
    const auto show = [&](const char* trigger, const SpritePtr& picture) {
        parts.applianceAnimationController->Trigger(trigger);
        // A skin without a picture for this state falls back to its idle one.
        parts.body->SetSprite(picture ? picture : skin.idle);
    };
    switch (currentState) {
        case ApplianceVisualState::Idle: return show(APPLIANCE_IDLE_TRIGGER, skin.idle);
        case ApplianceVisualState::Cooking: return show(APPLIANCE_ACTIVE_TRIGGER, skin.active);
        case ApplianceVisualState::Burning: return show(BURNING_APPLIANCE_TRIGGER, skin.burning);
    }
}

void RecipeApplianceView::Initialize(ApplianceInstance& appliance, ApplianceUIController& ui) {
    // The base has to go first, since its InitializeUI clears the inputs that are shown below.
    ApplianceView::Initialize(appliance, ui);
    // Casting to a reference throws std::bad_cast if the appliance is not a RecipeAppliance.
    recipeApplianceInstance = dynamic_cast<RecipeAppliance&>(appliance);
    recipeApplianceInstance->OnInputIngredientUpdate.Add(this, &RecipeApplianceView::HandleIngredientUpdate);
    // Shows inputs that were put in before this view subscribed.
    HandleIngredientUpdate();
}

void RecipeApplianceView::CleanupApplianceView() {
    ApplianceView::CleanupApplianceView();
    if (recipeApplianceInstance) recipeApplianceInstance->OnInputIngredientUpdate.RemoveAll(this);
}

void RecipeApplianceView::HandleIngredientUpdate() {
    viewUI->SetIngredientDisplay(recipeApplianceInstance->GetCurrentIngredients());
}
