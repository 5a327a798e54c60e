/*
 * Presents a level's rules before play and then gets out of the way. Setup sorts each rule into
 * the goal, limit or restriction panel, hooks the end of the preview to an event of the popup's
 * animation and starts the mentor. That event and a tap both end in HandleGoalPreviewCompletion,
 * which acts only once.
 */
#include "kitchen/popups/level_goals_popup.h"

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "kitchen/popups/goal_progress.h"
#include "kitchen/rules/rule_instance.h"

namespace {

constexpr auto INTRO_ANIMATION = "Pointing-Intro";
constexpr auto IDLE_ANIMATION = "Pointing-Idle";
constexpr auto OUTRO_ANIMATION = "Pointing-Outro";
// Raised by the popup's own animator, not by the mentor's skeleton. The name has to match the
// event in that animation, or the popup closes only at a tap.
constexpr auto GOAL_PREVIEWING_COMPLETED_ANIMATION_EVENT = "FadeOutMentorChef";

void Fill(const LevelGoalsPopup::Panel& panel, const AbstractRuleInstance& rule) {
    panel.object->SetActive(true);
    panel.description->SetText(rule.RuleDescription());
    // The restriction panel has no amount and is done after its description. The others show the
    // rule's target, not what has been achieved.
    if (!panel.body) return;
    panel.body->SetText(LevelGoalsPopup::FormatGoalValue(rule.RuleInlineIcon(), StandingOf(*rule.Report()).target));
}

} // namespace

void LevelGoalsSkeletonAnimation::PlayIntroAnimation() {
    // The intro replaces whatever plays on track 0, and the idle is queued behind it and loops
    // until the outro takes over the same track.
    characterSkeleton->GetSkeleton().SetAnimation(0, INTRO_ANIMATION, false);
    characterSkeleton->GetSkeleton().AddAnimation(0, IDLE_ANIMATION, true);
}

void LevelGoalsSkeletonAnimation::PlayOutroAnimation() {
    characterSkeleton->GetSkeleton().SetAnimation(0, OUTRO_ANIMATION, false);
}

void LevelGoalsPopup::Setup(const std::vector<RulePtr>& rules, Action onClosing) {
    for (const RulePtr& rule : rules) ShowRule(*rule);
    // Stored before the event is hooked up, because completion calls it without a check.
    closeCallback = std::move(onClosing);
    PopupAnimator()->AddEvent(GOAL_PREVIEWING_COMPLETED_ANIMATION_EVENT,
                              {this, &LevelGoalsPopup::HandleGoalPreviewCompletion});
    parts.levelGoalsSkeletonAnimation->PlayIntroAnimation();
}

void LevelGoalsPopup::ShowRule(const AbstractRuleInstance& rule) {
    const std::string& type = rule.RuleType();
    if (type == RuleTypes::CURRENCY || type == RuleTypes::SERVED) return Fill(parts.goalPanel, rule);
    if (type == RuleTypes::SEATED || type == RuleTypes::TIME) return Fill(parts.limitPanel, rule);

    // Takes every type not handled above. One that is not burn, trash or walkout shows its
    // description without a picture.
    Fill(parts.restrictionPanel, rule);
    if (type == RuleTypes::BURN) parts.burnRestrictionImage->SetActive(true);
    if (type == RuleTypes::TRASH) parts.trashRestrictionImage->SetActive(true);
    if (type == RuleTypes::WALKOUT) parts.walkoutRestrictionImage->SetActive(true);
}

std::string LevelGoalsPopup::FormatGoalValue(const std::string& ruleInlineIcon, int64_t valueToBeFormatted) {
    // Formats twice: the icon's name becomes an inline sprite, which is then joined with the
    // localized number in one text.
    return Format(PNConstants::GOAL_FORMATTER, Format(PNConstants::TEXT_INLINE_SPRITE, ruleInlineIcon),
                  TranslateNumber(valueToBeFormatted, PNConstants::NUMBER_FORMATTER));
}

void LevelGoalsPopup::HandleGoalPreviewCompletion() {
    // The animation event may follow a tap, or a tap the event. Only the first gets through, so
    // the callback runs once.
    if (std::exchange(previewOver, true)) return;
    parts.levelGoalsSkeletonAnimation->PlayOutroAnimation();
    closeCallback();
    ClosePopup();
}
