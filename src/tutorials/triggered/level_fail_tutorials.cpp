/*
 * Starts a comforting tutorial when the keep-going popup opens after a loss that the subclass
 * recognises. HandlePopupOpened() filters the popup, TakeTurn() queues behind any other running
 * LevelFailTutorial, and Script() hands out the gifts and waits for the player. The subclasses
 * differ only in their id and in how they read the level's rule reports.
 */
#include "tutorials/triggered/level_fail_tutorials.h"

#include <algorithm>

#include "content/rules/level_report.h"
#include "content/rules/rule_report.h"
#include "engine/scene/scenes.h"
#include "kitchen/popups/keep_going_popup.h"
#include "kitchen/power_ups/powerup_panel.h"
#include "progression/data_manager.h"
#include "progression/rewards/powerup_reward.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"

namespace {

using RuleCondition = AbstractRuleReport::RuleCondition;

// Equality counts as reached: 3 of 3 is, 2 of 3 is not. A report that is neither int nor long
// counts as not reached.
bool IsReached(const AbstractRuleReport& report) {
    if (const auto* counted = dynamic_cast<const IntRuleReport*>(&report)) {
        return counted->AchievedValue() >= counted->TargetValue();
    }
    const auto* earned = dynamic_cast<const LongRuleReport*>(&report);
    return earned && earned->AchievedValue() >= earned->TargetValue();
}

/// An empty type stands for any.
bool BrokeRestriction(const LevelReport& level, std::string_view ruleType = {}) {
    // For a Failure rule, reaching the target is what breaks it: with a target of 1, a count of 0
    // keeps the rule and 1 breaks it.
    return std::ranges::any_of(level.RuleReports(), [&](const auto& report) {
        return report->Condition() == RuleCondition::Failure && (ruleType.empty() || report->RuleType() == ruleType) &&
               IsReached(*report);
    });
}

} // namespace

void LevelFailTutorial::Listen() {
    Popups().OnPopupOpened.Add(this, &LevelFailTutorial::HandlePopupOpened);
}

void LevelFailTutorial::HandlePopupOpened(Ref<Corvane::Popup> popup) {
    const auto keepGoing = popup.As<KeepGoingPopup>();
    // IsComplete() is asked here and not CanStartTutorial(), which would refuse while another
    // tutorial runs; this one has to wait for its turn instead.
    if (!keepGoing || IsComplete() || !MatchesFailCondition(*keepGoing->FailedLevelReport())) return;
    Popups().OnPopupOpened.RemoveAll(this);
    StartRoutine(TakeTurn());
}

Routine LevelFailTutorial::TakeTurn() {
    // StartTutorial() sets isRunning at once, so when two tutorials wait here, the second finds
    // the first running and holds back until that one ends.
    co_await WaitUntil([] {
        return std::ranges::none_of(Scenes::Get().FindComponents<LevelFailTutorial>(),
                                    [](const auto& other) { return other->IsRunning(); });
    });
    StartTutorial(Script());
}

Routine LevelFailTutorial::Script() {
    PowerupPanel::Rewards gifts;
    for (const auto& id : Lines().Get<std::vector<std::string>>(POWERUP_LIST_KEY)) {
        // An id without power-up data adds no gift.
        if (const auto powerUp = Data().GetPowerUpData(id))
            gifts.push_back(std::make_shared<PowerupReward>(powerUp, FREE_AMOUNT));
    }

    Say(DIALOGUE_KEY);
    TMan().SetInputBlocked(true);
    TMan().DialogueBox()->SetContinueButtonActive(false);
    bool granted = false;
    // The callback below writes to granted, a local of this routine, and is registered under
    // waiting. Declared after granted, waiting is destroyed before it; keep that order.
    const HandlerScope waiting;
    TMan().TutorialPowerupPanel()->OpenPowerupPanel(std::move(gifts), {&waiting, [&granted] { granted = true; }});
    co_await WaitUntil([&granted] { return granted; });

    TMan().DialogueBox()->SetContinueButtonActive(true);
    co_await Continued();
}

bool FailedNoBurnTutorial::MatchesFailCondition(const LevelReport& failedLevel) const {
    return BrokeRestriction(failedLevel, RuleTypes::BURN);
}

bool FailedNoTrashTutorial::MatchesFailCondition(const LevelReport& failedLevel) const {
    return BrokeRestriction(failedLevel, RuleTypes::TRASH);
}

bool FailedNoWalkoutTutorial::MatchesFailCondition(const LevelReport& failedLevel) const {
    return BrokeRestriction(failedLevel, RuleTypes::WALKOUT);
}

bool MissedVictoryConditionTutorial::MatchesFailCondition(const LevelReport& failedLevel) const {
    // A broken restriction rules this kind out, even if a goal was missed too. Serving 8 of 10
    // matches; serving 8 of 10 with a restriction broken does not.
    return !BrokeRestriction(failedLevel) && std::ranges::any_of(failedLevel.RuleReports(), [](const auto& report) {
        const bool isGoal = report->RuleType() == RuleTypes::SERVED || report->RuleType() == RuleTypes::CURRENCY;
        return isGoal && report->Condition() == RuleCondition::Victory && !IsReached(*report);
    });
}
