/*
 * Builds the popup that presents a level's goals: a dialog to one side with a card for the goal,
 * one for the limit and a row for restrictions, and the mentor beside it. Cards and restriction
 * icons start hidden, and Setup reveals those that the level's rules need. A button over the whole
 * popup takes the tap that ends the preview.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "content/rules/level_rule.h"
#include "engine/animation/skeleton_graphic.h"
#include "kitchen/hud/restriction_icon.h"
#include "kitchen/popups/level_goals_popup.h"

namespace {

LevelGoalsPopup::Panel BuildAmountCard(kit::Node body, std::string name, kit::CardStyle style, float textSize) {
    const kit::Node card =
        kit::Card(body, std::move(name), style).AsColumn({.spacing = 0, .padding = {24, 18, 24, 24}});
    const auto description = kit::Value(card, "Description", kit::HEADING).Height(60);
    // The height follows the text size with 30 percent to spare: 104 gives 135.2 and 76 gives
    // 98.8.
    const auto amount = kit::Value(card, "Amount", kit::DISPLAY.Sized(textSize)).Height(textSize * 1.3f);
    return {card.Hidden(), description, amount};
}

Ref<LevelGoalsPopup> Build(Ref<SceneObject> root) {
    AddPopupAnimator(root, "popup_level_goals");
    // The inset of 440 pushes the dialog aside, leaving room for the mentor, who stands 560 to the
    // left of the bottom centre.
    const kit::Node side = kit::Box(root, "Side").Fill({440, 0, 0, 0});
    const auto dialog = kit::Dialog(side, {.title = "Goals_Title", .width = 800});
    // There is nothing to choose here, so the dialog's button row is not used.
    dialog.buttons.Hidden();

    LevelGoalsPopup::Parts parts;
    parts.goalPanel = BuildAmountCard(dialog.body, "Goal", kit::CardStyle::Gold, 104);
    parts.limitPanel = BuildAmountCard(dialog.body, "Limit", kit::CardStyle::Teal, 76);

    const kit::Node restrictions = kit::Well(dialog.body, "Restriction").AsRow({.spacing = 14, .padding = 20}).Hidden();
    // The icons are hidden one by one inside a row that is hidden too. An icon shows only once
    // both are switched on, the row by Fill and the icon by ShowRule.
    parts.burnRestrictionImage = BuildRestrictionIcon(restrictions, RuleTypes::BURN, 116).Hidden();
    parts.walkoutRestrictionImage = BuildRestrictionIcon(restrictions, RuleTypes::WALKOUT, 116).Hidden();
    parts.trashRestrictionImage = BuildRestrictionIcon(restrictions, RuleTypes::TRASH, 116).Hidden();
    // Leaves the panel's third member, the amount, empty, which Fill checks for. The text is as
    // high as the icons, 116, to line up with them.
    parts.restrictionPanel = {restrictions, kit::Value(restrictions, "Description", kit::STRONG.Sized(40)).Height(116)};

    const kit::Node mentor = kit::Box(root, "Mentor").CentredAt(kit::BOTTOM, {-560, 60}).Scaled(1.25f);
    parts.levelGoalsSkeletonAnimation =
        mentor->AddComponent<LevelGoalsSkeletonAnimation>(mentor->AddComponent<SkeletonGraphic>("mentor"));

    // Moves the parts into the popup, so they must not be read after this line.
    const auto popup = root->AddComponent<LevelGoalsPopup>(std::move(parts));
    const auto skip = kit::Box(root, "Button - Skip").Fill()->AddComponent<Button>();
    skip->OnClick.Add(popup, &LevelGoalsPopup::HandleGoalPreviewCompletion);
    return popup;
}

} // namespace

Template<LevelGoalsPopup> LevelGoalsPopupTemplate() {
    return {"LevelGoalsPopup", Build};
}
