/*
 * Builds the objects of the fail popup and connects them to its logic. Build collects the pieces
 * that change at run time in FailPopup::Parts, creates the popup from them and only then wires up
 * the buttons. What depends on the report or on the player's lives starts hidden, and FailPopup
 * switches it on.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "content/rules/level_rule.h"
#include "kitchen/hud/restriction_icon.h"
#include "kitchen/popups/fail_popup.h"
#include "kitchen/popups/goal_progress.h"
#include "meta/displays/display_layouts.h"

namespace {

// The heart comes in two halves so that the animation can part them. The halves, the minus and the
// count of lives all hang under one root, so hiding that root hides the whole scene.
kit::Node BuildBreakingHeart(kit::Node stage) {
    const kit::Node root = kit::Box(stage, "Lost Life").Fill().Hidden();
    kit::Picture(root, "Left", "atlas_hud/Heart_Left").CentredAt(kit::CENTRE);
    kit::Picture(root, "Right", "atlas_hud/Heart_Right").CentredAt(kit::CENTRE);
    kit::Value(root, "Minus", kit::DISPLAY.Sized(80), "-1").CentredAt(kit::CENTRE, {220, 40});
    const auto left = kit::Pill(root, "Lives", "Life", 180).At(kit::LEFT, {10, -40});
    // Ties the label to the player's lives, so no code in FailPopup has to fill it in.
    displays::AsItemCount(kit::LabelOf(left), PNConstants::PLAYER_LIVES_KEY);
    return root.Animated("fail_heart");
}

Ref<FailPopup> Build(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "Fail_Title", .width = 940, .tone = kit::Tone::Pink});
    FailPopup::Parts parts;

    // The fixed height holds the space for the heart and the infinite-life icon alike, so the
    // dialog keeps its layout whichever of them is shown.
    const kit::Node stage = kit::Box(dialog.body, "Stage").Height(250);
    kit::Glow(stage, 400, kit::PINK.WithAlpha(0.55f));
    parts.lostHeartIcon = BuildBreakingHeart(stage);
    parts.infiniteLivesIcon =
        kit::Icon(stage, "InfiniteLife", 220).CentredAt(kit::CENTRE).Animated(kit::PULSE).Hidden().Object();

    kit::Paragraph(dialog.body, "Fail_Body");
    parts.goalProgress = BuildGoalProgress(dialog.body, 700);

    // The row and its icons are hidden separately. The text in the row is not, so it appears
    // together with the first icon that is switched on.
    const kit::Node broken = kit::Well(dialog.body, "Broken").AsRow({.spacing = 14, .padding = 12}).Hidden();
    parts.extraConditionFailObject = broken;
    // These three rule types are the ones that ShowRestriction can match; a further type needs an
    // icon here, a field in Parts and a case there.
    parts.noBurnIcon = BuildRestrictionIcon(broken, RuleTypes::BURN, 96).Hidden();
    parts.noLeaveIcon = BuildRestrictionIcon(broken, RuleTypes::WALKOUT, 96).Hidden();
    parts.noTrashIcon = BuildRestrictionIcon(broken, RuleTypes::TRASH, 96).Hidden();
    kit::Label(broken, "Fail_Restriction", kit::STRONG.Coloured(kit::RED)).Height(96);

    const auto map = kit::Button(dialog.buttons, "Button - Map", "Fail_Map", kit::Tone::Quiet, "Map");
    parts.retryButton = kit::Button(dialog.buttons, "Button - Retry", "Fail_Retry", kit::Tone::Go, "Retry");

    // The popup must exist before the clicks are connected, because it is the object that receives
    // them.
    const auto popup = MakePopup<FailPopup>(root, parts);
    map->OnClick.Add(popup, &FailPopup::HandleMapButtonSelected);
    parts.retryButton->OnClick.Add(popup, &FailPopup::HandleRetryButtonSelected);
    return popup;
}

} // namespace

Template<FailPopup> FailPopupTemplate() {
    // Hands over Build as a function without calling it, so no objects are made here.
    return {"FailPopup", Build};
}
