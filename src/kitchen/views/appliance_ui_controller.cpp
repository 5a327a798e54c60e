/*
 * Shows what a station holds by switching ready-made displays on and off. Changes to the output
 * and to the inputs both end in ArrangeInputs, because the place of the row depends on the two
 * together. Optional parts are checked before use, which lets the tray and the trash can share
 * this code.
 */
#include "kitchen/views/appliance_ui_controller.h"

#include "content/core/translation.h"
#include "engine/core/format.h"
#include "framework/widgets/displays.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/ingredient_display.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr auto PLAY_INSTANT_COOK_TRIGGER = "Open";
constexpr auto START_DONT_BURN_TRIGGER = "Open";
constexpr auto STOP_DONT_BURN_TRIGGER = "Close";
constexpr auto PLAY_TRASH_USAGE_COST_TRIGGER = "Open";
constexpr auto TRASH_USAGE_COST_FORMATTER_LOCKEY = "PlayerMessage_56";

constexpr float INPUT_SPACING = 84;
constexpr float INPUTS_OVER_OUTPUT = 110;

void Show(AbstractIngredientDisplay& display, const IngredientPtr& item) {
    display.Object().SetActive(item != nullptr);
    if (item) {
        display.DisplayIngredient(*item);
    } else {
        display.ClearIngredient();
    }
}

} // namespace

void ApplianceUIController::StartStep() {
    // InitializeUI may run before this first step, and hiding the UI then would undo it.
    if (!uiInitialized) Object().SetActive(false);
}

void ApplianceUIController::InitializeUI() {
    // Clearing comes before showing, so nothing left from earlier use appears.
    ClearUI();
    uiInitialized = true;
    Object().SetActive(true);
}

void ApplianceUIController::ClearUI() {
    ShowOutput(nullptr);
    SetIngredientDisplay({});
    SetCurrentCookBar(CookingBars::None);
}

void ApplianceUIController::ShowOutput(const IngredientPtr& item) {
    if (parts.outputDisplay) Show(*parts.outputDisplay, item);
    // The row of inputs moves up or down when the output appears or goes.
    ArrangeInputs();
}

void ApplianceUIController::SetIngredientDisplay(const IngredientList& inputs) {
    for (size_t i = 0; i < parts.inputIngredientDisplay.size(); ++i) {
        // Displays past the end of the list get null, which hides and clears them.
        Show(*parts.inputIngredientDisplay[i], i < inputs.size() ? inputs[i] : nullptr);
    }
    inputCount = inputs.size();
    ArrangeInputs();
}

// Centres the row on the output. With three inputs and an output at x 0, the row starts at 0 - 84
// * 2 / 2 = -84 and goes on to 0 and 84. It is raised by 110 while the output is showing.
void ApplianceUIController::ArrangeInputs() {
    // This also keeps the trash can, which has no output display, from reaching the line below.
    if (inputCount == 0) return;
    const SceneObject& output = parts.outputDisplay->Object();
    Vec2 place = output.LocalPosition();
    place.x -= INPUT_SPACING * static_cast<float>(inputCount - 1) / 2;
    place.y += output.IsActiveSelf() ? INPUTS_OVER_OUTPUT : 0;
    for (const auto& input : parts.inputIngredientDisplay) {
        input->Object().SetLocalPosition(place);
        place.x += INPUT_SPACING;
    }
}

void ApplianceUIController::SetCurrentCookBar(CookingBars bar) {
    // The two bars exclude each other, and None hides both.
    currentCookBar = bar;
    if (parts.cookBar) parts.cookBar->Object().SetActive(bar == CookingBars::Cooking);
    if (parts.burnBar) parts.burnBar->Object().SetActive(bar == CookingBars::Burning);
}

void ApplianceUIController::PlayInstantCook() {
    if (parts.instantCookAnimator) parts.instantCookAnimator->Trigger(PLAY_INSTANT_COOK_TRIGGER);
}

void ApplianceUIController::StartDontBurn() {
    showsDontBurn = true;
    if (parts.dontBurnAnimator) parts.dontBurnAnimator->Trigger(START_DONT_BURN_TRIGGER);
}

void ApplianceUIController::EndDontBurn() {
    // Every timer is ended with the level, also those that never ran.
    if (!std::exchange(showsDontBurn, false)) return;
    if (parts.dontBurnAnimator) parts.dontBurnAnimator->Trigger(STOP_DONT_BURN_TRIGGER);
}

TrashUIController::TrashUIController(Ref<AnimatorDriver> trashUsageCostTextController,
                                     Ref<TextDisplay> trashUsageCostText)
    : ApplianceUIController({}),
      trashUsageCostTextController(std::move(trashUsageCostTextController)),
      trashUsageCostText(std::move(trashUsageCostText)) {}

void TrashUIController::DisplayTrashCanUsageCost(int64_t amount) {
    // A station that costs nothing to use floats up no text.
    if (amount < 1) return;
    trashUsageCostText->SetText(FormatIn(
        LanguageNumberSymbols(), KitchenServices::Data().GetTranslation(TRASH_USAGE_COST_FORMATTER_LOCKEY), amount));
    trashUsageCostTextController->Trigger(PLAY_TRASH_USAGE_COST_TRIGGER);
}
