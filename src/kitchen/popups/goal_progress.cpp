/*
 * Shows how far the player got towards a goal, as a bar with an icon and a text. StandingOf brings
 * reports of different number types down to one pair of whole numbers, which Show uses for both
 * the text and the fill.
 */
#include "kitchen/popups/goal_progress.h"

#include "app/ui_kit/kit.h"
#include "content/core/translation.h"
#include "content/rules/rule_report.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "kitchen/hud/goal_meter.h"

namespace {

// Fills the standing only when the report holds exactly this number type; otherwise it returns
// false and leaves the standing alone. Fractions are cut off, so 59.9 reads as 59.
template <class Number>
bool Read(const AbstractRuleReport& report, RuleStanding& standing) {
    const auto* typed = dynamic_cast<const RuleReport<Number>*>(&report);
    if (typed) standing = {static_cast<int64_t>(typed->AchievedValue()), static_cast<int64_t>(typed->TargetValue())};
    return typed != nullptr;
}

} // namespace

RuleStanding StandingOf(const AbstractRuleReport& report) {
    RuleStanding standing;
    // The first type that fits ends the search. A report of some other type yields a default
    // RuleStanding.
    if (!Read<int32_t>(report, standing) && !Read<int64_t>(report, standing)) Read<float>(report, standing);
    return standing;
}

void GoalProgress::Show(const AbstractRuleReport& goal) {
    const bool earning = goal.RuleType() == RuleTypes::CURRENCY;
    // Only money and served customers have a bar; for other goals the object stays as it was,
    // hidden from the start.
    if (!earning && goal.RuleType() != RuleTypes::SERVED) return;

    const auto [achieved, target] = StandingOf(goal);
    Object().SetActive(true);
    goalImage->SetSprite(Assets::FindSprite(earning ? "atlas_icons/Icon_Soft" : "atlas_icons/Icon_Customer"));
    // Grouped by the symbols of the player's language: 1500 of 2000 reads "1,500/2,000" where the
    // comma is the separator.
    progressBar->SetText(FormatIn(LanguageNumberSymbols(), "{0:n0}/{1:n0}", achieved, target));
    progressBar->SetFill(GoalFraction(achieved, target));
}

kit::Part<GoalProgress> BuildGoalProgress(kit::Node parent, float width) {
    const kit::Node root = kit::Box(parent, "Goal").Size(width, 88).Hidden();
    const auto bar = kit::Bar(root, "Bar", kit::Tone::Go, "Soft").Fill({16, 8, 0, 8});
    // The goal image is the bar's own icon, so Show replaces the picture that the bar was built
    // with.
    return root->AddComponent<GoalProgress>(bar, kit::IconOf(bar));
}
