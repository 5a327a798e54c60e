/*
 * Builds the widgets of the kitchen's head-up display in code and joins them to their controllers.
 * Small builders each make one piece, and either return its component or enter it in the parts
 * that KitchenUIController is made from. The lasting display and the screens that come over it
 * have a canvas each, with a draw order of its own. Order matters in the last function: the goal
 * bars and the recipe bar are lent to the fail animations and the pause menu, and the clicks need
 * controllers that already exist.
 */
#include "kitchen/hud/kitchen_hud_layout.h"

#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "app/widgets/disablers.h"
#include "content/rules/level_rule.h"
#include "engine/ui/canvas.h"
#include "kitchen/hud/goal_meter.h"
#include "kitchen/hud/kitchen_power_up_intro_controller.h"
#include "kitchen/hud/kitchen_ui_closed_sign_controller.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/hud/level_fail_animation_controller.h"
#include "kitchen/hud/pause_menu_controller.h"
#include "kitchen/hud/restriction_icon.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/recipes/kitchen_recipe_instruction_display.h"
#include "kitchen/recipes/recipe_instruction_layout.h"
#include "meta/displays/display_layouts.h"
#include "tutorials/overlay/tutorial_highlight.h"

using namespace Corvane;

namespace {

constexpr float TOP_BAR_HEIGHT = 120;
/// From the middle of the screen, where the room's middle is at every shape of window.
constexpr Vec2 DOORWAY{-800, 300};

// The meter gets its own animator, which GoalMeter bumps and which the fail animations also borrow
// through Animation().
Ref<GoalMeter> BuildGoalMeter(kit::Node row, std::string name, std::string_view icon) {
    const kit::Node root = kit::Box(row, std::move(name)).Size(420, 66);
    const auto bar = kit::Bar(root, "Bar", kit::Tone::Go, icon).Fill();
    // Starts hidden; GoalMeter::Show switches it on while the amount is at or above the target.
    const auto reached = kit::Icon(bar, "Check", 72).Named("Reached").CentredAt(kit::RIGHT, {-22, 8});
    return root->AddComponent<GoalMeter>(bar, reached.Animated(kit::POP).Hidden().Object(), kit::StarBurst(root),
                                         AddAnimator(root, "hud_goal"));
}

// The text component and the animator both belong to the pill, not to its label.
// KitchenUIController reaches the animator through the display's object, and switches that same
// object off when the level lacks the rule, which takes the icon away with the text.
Ref<TextDisplay> BuildLimit(kit::Node row, std::string name, std::string_view icon, float width) {
    const kit::Node pill = kit::Pill(row, std::move(name), icon, width);
    const auto label = kit::LabelOf(pill).Named("Value");
    pill.Animated("hud_limit");
    return pill->AddComponent<TextDisplay>(label);
}

void BuildFeverMeter(kit::Node row, KitchenUIController::Parts& hud) {
    // The place stays empty until fever has been taught, so that the limits keep to the middle.
    const kit::Node meter = kit::Box(kit::Box(row, "Fever Place").Size(330, 66), "Fever").Fill();
    kit::Glow(meter, 0, kit::PINK).Fill({-70, -50, -70, -50});
    hud.feverBar = kit::Bar(meter, "Bar", kit::Tone::Pink, "Flame").Fill();
    kit::Label(meter, "Hud_Fever", kit::OUTLINED.Sized(38)).Named("Word").Fill({70, 4, 20, 4});
    kit::Sparkles(meter, {330, 70}).Hidden();
    hud.feverAnimationController = AddAnimator(meter, "hud_fever");
    // Sits on the inner box, so that the outer one keeps its 330 units in the row.
    meter->AddComponent<TutorialDisabler>(KitchenFlags::FEVER);
}

// Lays out goals, limits and fever in one row. The pause button hangs on the canvas instead, and
// the row's right padding of 150 keeps clear of it: the button takes 108 plus its 20 from the
// edge, which is 128.
void BuildTopBar(kit::Node canvas, KitchenUIController::Parts& hud) {
    const kit::Node row = kit::Box(canvas, "Top")
                              .Span(kit::TOP_LEFT, kit::TOP_RIGHT, {0, 0, 0, -TOP_BAR_HEIGHT})
                              .AsRow({.spacing = 16, .padding = {50, 0, 150, 0}});
    const kit::Node goals = kit::Row(row, "Goals", {.spacing = 48});
    hud.currencyEarnedDisplay = BuildGoalMeter(goals, "Earned", "Soft");
    hud.customersServedDisplay = BuildGoalMeter(goals, "Served", "Customer");
    // This spacer and the one after the limits share the spare width, which holds the limits
    // between the goals and the fever place.
    kit::Spacer(row);
    hud.timerDisplay = BuildLimit(row, "Timer", "Time", 270);
    hud.customersSeatedDisplay = BuildLimit(row, "Queue", "Customer", 350);
    // The three icons are built for every level; KitchenUIController shows those whose rule the
    // level has.
    hud.burnRestriction = BuildRestrictionIcon(row, RuleTypes::BURN, 96);
    hud.walkoutRestriction = BuildRestrictionIcon(row, RuleTypes::WALKOUT, 96);
    hud.trashRestriction = BuildRestrictionIcon(row, RuleTypes::TRASH, 96);
    kit::Spacer(row);
    BuildFeverMeter(row, hud);
    hud.pauseButton =
        kit::IconButton(canvas, "Button - Pause", "Pause", kit::Tone::Gold, 108).At(kit::TOP_RIGHT, {-20, -10});
}

// Sits under the pause button, whose lower edge is 10 + 108 = 118 from the top, so the offset of
// 132 leaves a gap of 14. The picture pulses by itself, while the returned animator opens and
// closes the whole indicator.
Ref<AnimatorDriver> BuildInstantCookIndicator(kit::Node canvas) {
    const kit::Node root = kit::Box(canvas, "Instant Cook").Size(100, 100).At(kit::TOP_RIGHT, {-24, -132});
    kit::Sunburst(root, 170);
    kit::Picture(root, "Icon", "Atlas_Powerups/Icon_InstantCook_Glow").Fill().Animated(kit::PULSE);
    return AddAnimator(root, "hud_indicator");
}

Ref<Button> BuildCandyButton(kit::Node canvas) {
    const auto button = kit::RoundButton(canvas, "Button - Candy", "Candy", kit::Tone::Premium, 144)
                            .CentredAt(kit::BOTTOM_LEFT, {104, 92})
                            .Animated("hud_candy");
    const auto count = kit::Badge(kit::FaceOf(button), "Count").CentredAt(kit::BOTTOM_RIGHT, {-10, 30});
    // Ties the number to the candy item here, as KitchenUIController never writes it.
    displays::AsItemCount(kit::LabelOf(count), PNConstants::PLAYER_CANDY_KEY);
    button.Object().AddComponent<TutorialDisabler>(KitchenFlags::CANDY);
    return button;
}

// The bar starts hidden. One display component serves both the running game and the pause menu,
// which is given the same reference.
Ref<KitchenRecipeInstructionDisplay> BuildRecipeBar(kit::Node canvas) {
    const kit::Node bar = kit::Surface(canvas, "Recipe Bar", "atlas_hud/Recipe_Bar")
                              .Height(100)
                              .At(kit::BOTTOM)
                              .AsRow({.spacing = 18, .padding = {34, 14, 34, 4}})
                              .Hidden();
    kit::Icon(bar, "Book", 60);
    const auto name = kit::Value(bar, "Name", kit::STRONG.Sized(32)).Height(72);
    const auto steps = BuildRecipeInstruction(bar, "Steps", 80, 880);
    return bar->AddComponent<KitchenRecipeInstructionDisplay>(steps, name, AddAnimator(bar, "hud_recipe_bar"));
}

// The nail is a point without size in the doorway, and the sign hangs from it by its top edge. The
// animator drives the nail, so the picture and its label follow as one.
Ref<KitchenUIClosedSignController> BuildClosedSign(kit::Node canvas) {
    const kit::Node nail = kit::Box(canvas, "Closed Sign").Size(0, 0).CentredAt(kit::CENTRE, DOORWAY);
    const kit::Node sign = kit::Picture(nail, "Sign", "atlas_hud/Closed_Sign").At(kit::TOP, {0, 12});
    kit::Label(sign, "Hud_Closed", kit::OUTLINED.Sized(40)).Fill({26, 88, 26, 26});
    return nail->AddComponent<KitchenUIClosedSignController>(AddAnimator(nail, "hud_closed_sign"));
}

// Only the root is hidden. The panel, icon and message stay on beneath it, so switching on the
// root shows the whole card.
Ref<KitchenFailStatePopup> BuildFailCard(kit::Node canvas) {
    const kit::Node root = kit::Box(canvas, "Fail Card").Hidden();
    const kit::Node panel = kit::Panel(root).Height(230).CentredAt(kit::CENTRE).AsRow({.padding = {56, 0, 72, 8}});
    const auto icon = kit::Icon(panel, "", 136).Animated(kit::WIGGLE);
    const auto message = kit::Value(panel, "Message", kit::HEADING.Sized(56).Coloured(kit::RED));
    return MakePopup<KitchenFailStatePopup>(root, message, icon);
}

// The row of icons starts empty; the controller adds a slot to it for each power-up the first time
// it is presented.
Ref<KitchenPowerUpIntroController> BuildPowerUpIntro(kit::Node canvas) {
    const kit::Node root = kit::Box(canvas, "Power-Up Intro").Fill().Hidden();
    kit::Backdrop(root, "Dim");
    const kit::Node icons = kit::Row(root, "Icons").CentredAt(kit::CENTRE);
    kit::Sparkles(root, {1100, 420});
    return root->AddComponent<KitchenPowerUpIntroController>(AddAnimator(root, "hud_power_up_intro"), icons);
}

} // namespace

void BuildKitchenHud(Ref<SceneObject> root, KitchenParts& parts) {
    const auto display = root->AddChild("Display");
    display->AddComponent<Canvas>(CanvasMode::Camera, KitchenOrder::HUD);
    KitchenUIController::Parts hud;
    hud.closedSign = BuildClosedSign(display);
    BuildTopBar(display, hud);
    hud.instantCookAnimator = BuildInstantCookIndicator(display);
    hud.candyButton = BuildCandyButton(display);
    hud.kitchenRecipeDisplay = BuildRecipeBar(display);
    // The parts have to be filled in by now, since the controller is made from them.
    parts.kitchenUI = root->AddComponent<KitchenUIController>(hud);

    const auto screens = root->AddChild("Screens");
    const auto canvas = screens->AddComponent<Canvas>(CanvasMode::Camera, KitchenOrder::HUD_SCREENS);
    const auto highlight = kit::Part(BuildTutorialHighlight(screens)).Hidden();
    // The fail animations get the animators of the goal bars on the other canvas, so they move the
    // very bars the player has been watching.
    parts.failAnimationController = root->AddComponent<LevelFailAnimationController>(
        LevelFailAnimationController::Parts{.currencyGoalBar = hud.currencyEarnedDisplay->Animation(),
                                            .serviceGoalBar = hud.customersServedDisplay->Animation(),
                                            .failPopup = BuildFailCard(screens),
                                            .failHighlight = highlight,
                                            .kitchenUICanvas = canvas});
    parts.kitchenPowerUpIntroController = BuildPowerUpIntro(screens);
    parts.gameplayPauseScreen = BuildPauseMenu(screens, hud.kitchenRecipeDisplay);

    // Wired last, because the pause menu and the UI controller that receive these clicks are made
    // further up in this function.
    hud.pauseButton->OnClick.Add(parts.gameplayPauseScreen, &PauseMenuController::OpenPauseMenu);
    hud.candyButton->OnClick.Add(parts.kitchenUI, &KitchenUIController::HandleCandyButton);
}
