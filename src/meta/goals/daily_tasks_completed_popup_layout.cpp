/*
 * Builds the popup for a day's finished tasks: a dialog with a prize medallion on a stage, and one
 * button whose click runs the popup's claim handler.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "meta/daily_reward/reward_layouts.h"
#include "meta/goals/daily_tasks_completed_popup.h"

namespace {

Ref<DailyTasksCompletedPopup> BuildDailyTasksCompletedPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "Tasks_AllDone", .tone = kit::Tone::Go});
    const kit::Node stage = kit::Box(dialog.body, "Stage").Height(340);
    kit::Sunburst(stage, 540);
    // The popup component receives this display and fills it on opening, so the layout needs no
    // prize and can be built before one is known.
    const Ref<RewardDisplay> prize = BuildRewardMedallion(stage, "Prize", 280).CentredAt(kit::CENTRE);
    kit::Sparkles(stage, {520, 300});
    const auto claim = kit::Button(dialog.buttons, "Button - Claim", "Goal_Claim").Width(440);

    const auto popup = MakePopup<DailyTasksCompletedPopup>(root, prize);
    claim->OnClick.Add(popup, &DailyTasksCompletedPopup::HandleDailyTaskPrizeClaimed);
    return popup;
}

} // namespace

Template<DailyTasksCompletedPopup> DailyTasksCompletedPopupTemplate() {
    return {"Daily_Tasks_Completed_Popup", BuildDailyTasksCompletedPopup};
}
