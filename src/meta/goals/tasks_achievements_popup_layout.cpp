/*
 * Lays out the popup: tabs and gem counter at the top, a well with both lists below, and the prize
 * strip under that. Both functions put their widgets into one Parts value, which goes to the popup
 * component once it is complete. The strip is built before the task list because the list's
 * controller takes the strip's countdown text. The toggles are connected last, since their
 * handlers need the popup.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "framework/widgets/tabs.h"
#include "meta/daily_reward/reward_layouts.h"
#include "meta/goals/daily_tasks_completed_popup.h"
#include "meta/goals/goal_layouts.h"
#include "meta/goals/tasks_achievements_popup.h"

namespace {

using Parts = TasksAchievementsPopup::Parts;

/// The strip under the tasks, with the day's prize. Returns the text of the countdown to the next tasks.
Ref<Text> BuildPrizeStrip(kit::Node parent, Ref<Toggle> taskTab, Parts& parts) {
    const auto strip = kit::Card(parent, "Prize", kit::CardStyle::Gold).Height(150);
    strip.AsRow({.spacing = 20, .padding = {28, 0, 28, 8}});
    // The strip is tied to the task tab's toggle directly, because the TabController below is only
    // given the two lists.
    kit::ShowWhile(taskTab, true, strip);

    // The chained assignment makes the popup's big reward icon and this box the same object, so
    // whoever asks for the icon gets the whole prize picture.
    const kit::Node prize = parts.bigRewardIcon = kit::Box(strip, "Big Reward").Size(160, 140);
    kit::Sunburst(prize, 240);
    parts.prizeDisplay = BuildRewardMedallion(prize, "Reward", 144).CentredAt(kit::CENTRE, {0, 14});
    parts.prizeReceivedMark = kit::Icon(prize, "Check", 88).CentredAt(kit::TOP_RIGHT, {-16, -24}).Object();
    const kit::Node hints = kit::Box(strip, "Hints").Size(400, 120).Grow();
    parts.prizeHint = kit::Label(hints, "Tasks_PrizeHint", kit::STRONG.Left()).Fill().Object();
    // Both hints fill the same box and would overlap if shown together. This one starts hidden,
    // and UpdateClaimables sets the two when the popup opens.
    parts.prizeWonHint = kit::Label(hints, "Tasks_PrizeWon", kit::STRONG.Left()).Fill().Hidden().Object();

    const kit::Node countdown = kit::Column(strip, "Countdown", {.spacing = 0}).Width(360);
    kit::Label(countdown, "Tasks_NextIn", kit::CAPTION).Height(38);
    // Only the text is returned; the daily task list writes the remaining time into it on each
    // tick.
    return kit::LabelOf(kit::Pill(countdown, "Timer", "Timer", 330));
}

Ref<TasksAchievementsPopup> BuildTasksAchievementsPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(
        root, {.title = "Tasks_Title", .width = 1500, .height = 990, .tone = kit::Tone::Teal, .closeButton = true});
    // Claiming is done with the buttons in the rows, so the dialog's own button area stays empty.
    dialog.buttons.Hidden();
    dialog.body.AsColumn({.spacing = 16});
    Parts parts;

    const kit::Node top = kit::Row(dialog.body, "Top");
    const kit::Node tabs = kit::TabBar(top);
    const auto taskTab = kit::Tab(tabs, "Tab - Tasks", "Tasks_Daily", "Tasks");
    const auto achievementTab = kit::Tab(tabs, "Tab - Achievements", "Tasks_Achievements", "Trophy");
    parts.taskNotificiationIcon = kit::NotificationDot(taskTab).Object();
    parts.achievementNotificiationIcon = kit::NotificationDot(achievementTab).Object();
    kit::Spacer(top);
    parts.premiumGemsCounter = kit::LabelOf(kit::Pill(top, "Gems", "Hard", 280));

    // Grows into the height that the top row and the strip, fixed at 150, leave over.
    const kit::Node lists = kit::Well(dialog.body, "Lists").Grow();
    const Ref<Text> countdown = BuildPrizeStrip(dialog.body, taskTab, parts);
    // Passing a template here is what lets the list award the day's prize.
    const auto tasks = BuildDailyTaskList(lists, "Tasks", countdown, DailyTasksCompletedPopupTemplate());
    const auto achievements = BuildAchievementList(lists, "Achievements");
    // Both lists start hidden; OnPopupWillOpen then selects the tab to begin with.
    parts.taskPanel = tasks.Fill(8).Hidden();
    parts.achievementPanel = achievements.Fill(8).Hidden();
    parts.tabController = tabs->AddComponent<TabController>(
        std::vector<TabElement>{{taskTab, &tasks.Object()}, {achievementTab, &achievements.Object()}});

    // The component keeps its own copy of the parts, so every field has to be filled in before
    // this line.
    const auto popup = MakePopup<TasksAchievementsPopup>(root, parts);
    for (const auto& tab : {taskTab, achievementTab}) {
        // The popup and the tab are captured by value, as the loop's variable is gone by the time
        // a toggle changes.
        tab->OnValueChanged.Add(popup, [popup, tab](bool on) {
            // A toggle also reports being switched off, which must not select its tab.
            if (on) popup->SetTab(&tab.Object());
        });
    }
    kit::ClosesPopup(dialog.close);
    return popup;
}

} // namespace

Template<TasksAchievementsPopup> TasksAchievementsPopupTemplate() {
    return {"Tasks_Achievements_Popup", BuildTasksAchievementsPopup};
}
