/*
 * Fills the rows of a goal list and keeps their buttons in step with the goal's state. The plain
 * row stores its goal and shows name, icon and progress; the collectable row wraps that, adds the
 * reward and listens to the goal's two payout events, both of which choose the buttons anew. Rows
 * are reused for other goals, so whatever belongs to the old goal has to be undone or overwritten
 * each time. A task row can also preview the progress that a level report would bring.
 */
#include "meta/goals/goal_display.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/streaming/sprite_resource.h"
#include "content/core/translation.h"
#include "content/goals/goal_data.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/level_report.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "meta/displays/ui_currency_display.h"
#include "progression/goals/goal_instance.h"
#include "progression/player/inventory.h"
#include "progression/rewards/currency_reward.h"

namespace {

/// By how much booking the level will raise the metric.
int64_t GrowthOf(const std::string& metric, const LevelReport& report) {
    if (metric == LevelReport::LEVELS_COMPLETED_METRIC) return 1;
    if (metric == PowerUpData::POWER_UP_USED_METRIC) return report.PowerUpsUsed();
    if (metric == KitchenController::FEVER_MODE_METRIC) return report.FeverModesOccurances();
    if (metric == KitchenController::CUSTOMER_SERVED_METRIC) return report.CustomersServed();
    if (metric == KitchenController::TIPS_EARNED_METRIC) {
        return ValueOr(report.LevelCurrencyGained(), CustomerInstance::TIP_REWARD_KEY);
    }
    // The metric's name contains the currency's id, so it has to be formatted before it can be
    // compared.
    if (metric == Format(Inventory::INVENTORY_INCREASED_METRIC_FORMATTER, PNConstants::SOFT_CURRENCY_ID)) {
        return PNUtils::ConsolidateSoftCurrencyRewards(report.LevelCurrencyGained());
    }
    // Ingredient metrics carry the ingredient's id in their name. The name is built for each
    // ingredient served until one matches; a task for an ingredient that was not served falls
    // through to 0.
    for (const auto& [ingredientID, count] : report.IngredientsServed()) {
        if (metric == Format(KitchenController::INGREDIENT_SERVED_METRIC_FORMATTED, ingredientID)) return count;
    }
    return 0;
}

// A null reward hides the payout. The cast gives null both for no reward and for a reward that is
// no currency, which is why the second branch tests the reward again.
void ShowPayout(UICurrencyDisplay& payout, const std::shared_ptr<ItemReward>& reward) {
    payout.Object().SetActive(reward != nullptr);
    if (const auto currency = std::dynamic_pointer_cast<CurrencyReward>(reward)) {
        payout.DisplayCurrencyAmount(currency->RewardAmount());
    } else if (reward) {
        payout.DisplayOther(SpriteResource(reward->GetDisplaySprite()), reward->GetRewardCountValue());
    }
}

void ShowIf(const Ref<Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

} // namespace

void AbstractGoalDisplay::DisplayGoal(GoalPtr instance) {
    goalInstance = std::move(instance);
    const AbstractGoalData& goal = *goalInstance->GoalData();
    parts.displayNameText->SetText(Format(goal.DisplayName(), TranslateNumber(goal.TargetAmount(), "n0")));
    // A goal without an icon clears the picture, or a reused row would keep the icon of the goal
    // before.
    if (parts.imageIcon) parts.imageIcon->SetSprite(goal.GoalIcon() ? SpriteResource(*goal.GoalIcon()).Get() : nullptr);

    // A goal whose payout has been received counts as done whatever its progress says, so its bar
    // is drawn at 1 with the full mark.
    const bool done = goalInstance->IsCompleted() || goalInstance->HasReceivedPayout();
    ShowProgress(done ? 1 : goalInstance->PercentCompleted(), done);
}

void AbstractGoalDisplay::ShowProgress(float fraction, bool full) {
    if (parts.fillBar) parts.fillBar->SetFill(fraction);
    if (parts.fillBarFull) parts.fillBarFull->SetActive(full);
}

void AchievementDisplay::DisplayGoal(GoalPtr instance) {
    // This comes first because it stores the goal that GoalInstance returns below. The argument
    // has been moved from by then and must not be read.
    AbstractGoalDisplay::DisplayGoal(std::move(instance));
    const AbstractGoalData& goal = *GoalInstance()->GoalData();
    descriptionText->SetText(Format(goal.Description(), TranslateNumber(goal.TargetAmount(), "n0")));
}

void TaskDisplay::ModifyByLevelReport(const LevelReport& report) {
    const GoalPtr& task = GoalInstance();
    if (!task) return;
    const auto growth = static_cast<uint64_t>(GrowthOf(task->GoalData()->TrackedValue(), report));
    ShowProgress(task->ProjectedPercentCompleted(growth), task->ProjectedIsCompleted(growth));
}

template <class Row>
void CollectableDisplay<Row>::DisplayGoal(GoalPtr instance) {
    // Has to happen before the row stores the new goal, since the old one can't be reached through
    // GoalInstance afterwards. It also keeps a goal that is shown twice in the same row from
    // calling the handler twice.
    if (const GoalPtr& previous = this->GoalInstance()) {
        previous->OnPayoutCanBeCollected.RemoveAll(this);
        previous->OnPayoutCollected.RemoveAll(this);
    }
    // Passed as a copy, not moved, because the lines below still use it.
    Row::DisplayGoal(instance);
    ShowPayout(*collectable.payout, instance->GoalData()->Reward());

    instance->OnPayoutCanBeCollected.Add(this, &CollectableDisplay::HandleTaskCollectedStatus);
    instance->OnPayoutCollected.Add(this, &CollectableDisplay::HandleTaskCollectedStatus);
    // The events only tell of later changes, so the buttons are set once by hand for the state the
    // goal is in now.
    HandleTaskCollectedStatus();
}

template <class Row>
void CollectableDisplay<Row>::HandleClaim() {
    // A copy: collecting sorts the list, which gives this row another goal.
    const GoalPtr goal = this->GoalInstance();
    if (goal->CanRecievePayout()) goal->CollectPayout();
}

template <class Row>
void CollectableDisplay<Row>::HandleTaskCollectedStatus() {
    const AbstractGoalInstance& goal = *this->GoalInstance();
    // A goal that is completed but can neither pay out nor has paid out gets none of the three
    // buttons.
    ShowIf(collectable.goButton, !goal.IsCompleted() && !goal.HasReceivedPayout());
    ShowIf(collectable.claimButton, goal.CanRecievePayout());
    ShowIf(collectable.claimedButton, goal.HasReceivedPayout());
}

// The member templates are defined in this file and the header declares both instantiations
// extern, so a further kind of row needs a line here and one there, or it won't link.
template class CollectableDisplay<AchievementDisplay>;
template class CollectableDisplay<TaskDisplay>;
