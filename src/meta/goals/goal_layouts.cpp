/*
 * Builds the goal rows and the scrolling lists that hold them. BuildRow lays out the card and
 * gathers its widgets in a GoalRow; the row templates hand these to a new row component, and Bind
 * connects its buttons. The list builders make no rows themselves: they give a controller the row
 * template and the place to put the rows, and it makes as many as it has goals.
 */
#include "meta/goals/goal_layouts.h"

#include "app/audio/audio_manager.h"
#include "meta/displays/display_layouts.h"

namespace {

constexpr kit::Flow LIST_FLOW{.spacing = 14, .padding = {8, 8, 24, 8}, .align = {0.5f, 1}};

// Carries the widgets from BuildRow to the row's component. The description stays null in a row
// built without one.
struct GoalRow {
    AbstractGoalDisplay::Parts goal;
    CollectableParts collectable;
    Ref<Text> description;
};

CollectableParts BuildRewardAndButtons(kit::Node card) {
    CollectableParts parts;
    const auto reward = kit::Well(card, "Reward").Size(200, 104);
    parts.payout = displays::Amount(reward, "Payout", kit::STRONG.Sized(38), 64).CentredAt(kit::CENTRE);

    const kit::Node slot = kit::Box(card, "Buttons").Size(280, 116);
    // Each button covers it, which leaves it to an achievement that waits for an earlier one.
    kit::Icon(slot, "Lock", 76).CentredAt(kit::CENTRE, {0, 4});
    // The three buttons have the same width and the same centre in the slot, so they look like one
    // button that changes as the row switches them on and off.
    const auto add = [&](const char* name, const char* key, kit::Tone tone) {
        return kit::Button(slot, name, key, tone).Width(280).CentredAt(kit::CENTRE);
    };
    parts.goButton = add("Button - Go", "Goal_Go", kit::Tone::Teal);
    parts.claimButton = add("Button - Claim", "Goal_Claim", kit::Tone::Go);
    parts.claimedButton = add("Button - Claimed", "Goal_Claimed", kit::Tone::Quiet);
    // This one only states a fact: it takes no presses, and Bind gives it no handler.
    parts.claimedButton->SetInteractable(false);
    // Placed on the claim button and not on the slot, so they belong to that button alone.
    kit::Sparkles(parts.claimButton, {280, 100});
    return parts;
}

GoalRow BuildRow(kit::Node root, bool described) {
    GoalRow row;
    // The middle column needs 50 + 46 + 44 and two gaps of 4, so 148, with a description, and 64 +
    // 44 and one gap, so 112, without. Changing a height in there means checking these two as
    // well.
    root.Height(described ? 188 : 160);
    const auto card = kit::Card(root, "Card").Fill();
    const kit::Node content = kit::Box(card, "Content").Fill({20, 8, 24, 16}).AsRow({.spacing = 20});

    const auto medallion = kit::Medallion(content, "Medallion", 128);
    row.goal.imageIcon = kit::Picture(medallion, "Picture").Size(84, 84).CentredAt(kit::CENTRE, {0, 2});

    const kit::Node middle = kit::Column(content, "Goal", {.spacing = 4}).Width(300).Grow();
    row.goal.displayNameText = kit::Value(middle, "Name", kit::STRONG.Left()).Height(described ? 50 : 64);
    if (described) row.description = kit::Value(middle, "Description", kit::CAPTION.Left()).Height(46);
    const auto bar = kit::Bar(middle, "Progress").Height(44);
    row.goal.fillBar = bar;
    // Sits on the bar itself; ShowProgress switches it on when the goal is done.
    row.goal.fillBarFull = kit::Icon(bar, "Check", 68).Named("Full").CentredAt(kit::RIGHT, {-22, 8}).Object();

    row.collectable = BuildRewardAndButtons(content);
    return row;
}

// Needs the Go and Claim buttons, though the row component would do without them.
template <class Row>
Ref<Row> Bind(Ref<Row> row, const CollectableParts& buttons) {
    // The burst hangs on the button's parent because the button itself is switched off when its
    // goal has been claimed.
    const auto burst = kit::StarBurst(*buttons.claimButton->Object().Parent());
    buttons.goButton->OnClick.Add(row, &Row::HandleGo);
    buttons.claimButton->OnClick.Add(row, [burst] {
        burst->Play();
        PlaySFX("sfx/reward");
    });
    buttons.claimButton->OnClick.Add(row, &Row::HandleClaim);
    return row;
}

} // namespace

Template<CollectableTaskDisplay> TaskRowTemplate() {
    return {"TaskRow", [](Ref<SceneObject> root) {
                const GoalRow row = BuildRow(root, false);
                // The row is const, so the component gets copies of the references and Bind can
                // still read the same buttons.
                return Bind(root->AddComponent<CollectableTaskDisplay>(row.collectable, row.goal), row.collectable);
            }};
}

Template<CollectableAchievementDisplay> AchievementRowTemplate() {
    return {"AchievementRow", [](Ref<SceneObject> root) {
                const GoalRow row = BuildRow(root, true);
                return Bind(
                    root->AddComponent<CollectableAchievementDisplay>(row.collectable, row.goal, row.description),
                    row.collectable);
            }};
}

kit::Part<AchievementDisplayController> BuildAchievementList(kit::Node parent, std::string name) {
    const auto list = kit::ScrollList(parent, std::move(name), Axis::Vertical, LIST_FLOW);
    // The controller sits on the list, while the rows go into the list's content. No ready-made
    // rows are passed, so all of them come from the template.
    return list.Object().AddComponent<AchievementDisplayController>(
        AbstractGoalDisplayController::Parts{kit::ContentOf(list), AchievementRowTemplate()});
}

kit::Part<DailyTaskDisplayController> BuildDailyTaskList(kit::Node parent, std::string name, Ref<Text> timeTillNextDay,
                                                         Template<Corvane::Popup> dailyTasksCompletedPopupTemplate) {
    const auto list = kit::ScrollList(parent, std::move(name), Axis::Vertical, LIST_FLOW);
    return list.Object().AddComponent<DailyTaskDisplayController>(
        AbstractGoalDisplayController::Parts{kit::ContentOf(list), TaskRowTemplate()}, std::move(timeTillNextDay),
        std::move(dailyTasksCompletedPopupTemplate));
}
