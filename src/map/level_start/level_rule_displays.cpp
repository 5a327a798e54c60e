/*
 * Turns a level's rules into short lines of icons and numbers, and into signs for what is
 * forbidden. Rules are picked by condition, victory or limit, and each caller passes the list of
 * types it can show with their icons. Restrictions take another path: they are matched by type
 * alone and switch icons on or off.
 */
#include "map/level_start/level_rule_displays.h"

#include <algorithm>

#include "content/core/translation.h"
#include "content/rules/level_rule.h"
#include "content/world/level_data.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "kitchen/power_ups/power_up_toggle.h"

namespace {

using RuleCondition = AbstractLevelRule::RuleCondition;

constexpr auto CURRENCY_GOAL_ICON = "Icon_Soft";
constexpr auto CUSTOMER_GOAL_ICON = "Icon_Customer";
constexpr auto TIME_GOAL_ICON = "Icon_Time";
// The first slot takes the icon's name and the second the limit, with no space between them.
constexpr auto INLINE_FORMATTER = "<sprite name=\"{0}\">{1}";
constexpr auto GOAL_JOIN_SYMBOL = " & ";

/// A type of rule that a text can show, and its icon.
struct RuleIcon {
    const char* ruleType;
    const char* icon;
};

constexpr RuleIcon COINS{RuleTypes::CURRENCY, CURRENCY_GOAL_ICON};
// Served and seated rules share the customer icon, so the two look alike in a text.
constexpr RuleIcon SERVED{RuleTypes::SERVED, CUSTOMER_GOAL_ICON};
constexpr RuleIcon SEATED{RuleTypes::SEATED, CUSTOMER_GOAL_ICON};
constexpr RuleIcon TIME{RuleTypes::TIME, TIME_GOAL_ICON};

// The limit's type depends on the rule's class, so each class is tried in turn. The last cast is
// to a reference and throws std::bad_cast if the rule is not an IntLevelRule either; a new kind of
// limit needs its own branch above it.
std::string LimitText(const AbstractLevelRule& rule) {
    if (const auto* money = dynamic_cast<const LongLevelRule*>(&rule)) return TranslateNumber(money->Limit(), "n0");
    if (const auto* seconds = dynamic_cast<const FloatLevelRule*>(&rule)) return TranslateNumber(seconds->Limit());
    return Format("{0}", dynamic_cast<const IntLevelRule&>(rule).Limit());
}

/// The icons and limits of the rules with that condition, in one line.
std::string RulesText(const LevelRules& rules, RuleCondition condition, std::initializer_list<RuleIcon> known) {
    std::string text;
    for (const auto& rule : rules) {
        if (rule->Condition() != condition) continue;
        // Joins from the second matching rule on: a coin goal of 500 and a served goal of 20 give
        // the coin icon with 500, the symbol, then the customer icon with 20.
        if (!text.empty()) text += GOAL_JOIN_SYMBOL;
        // The caller's list decides which types are accepted. One outside it is logged and adds no
        // icon or limit.
        const auto* kind = std::ranges::find(known, rule->RuleType(), &RuleIcon::ruleType);
        if (kind == known.end()) {
            Log::Error("Unknown victory condition: {0}", rule->RuleType());
        } else {
            text += Format(INLINE_FORMATTER, kind->icon, LimitText(*rule));
        }
    }
    return text;
}

void ShowUnlessEmpty(SceneObject& panel, Text& label, const std::string& text) {
    panel.SetActive(!text.empty());
    // Set even when empty, so that no text from an earlier level remains in the hidden label.
    label.SetText(text);
}

} // namespace

std::vector<std::string> SelectedPowerUps(const PowerUpToggleList& toggles) {
    std::vector<std::string> ids;
    for (const auto& toggle : toggles) {
        if (toggle->IsOn()) ids.push_back(toggle->PowerUpID());
    }
    return ids;
}

bool RestrictionIcons::Show(const LevelRules& rules) const {
    bool anyShown = false;
    for (const auto& [icon, ruleType] :
         {std::pair(noBurnIcon, RuleTypes::BURN), std::pair(noLeaveIcon, RuleTypes::WALKOUT),
          std::pair(noTrashIcon, RuleTypes::TRASH)}) {
        // Each icon is set either way and the loop never stops early, so signs left from a
        // previous level are cleared.
        const bool applies = std::ranges::count(rules, ruleType, &AbstractLevelRule::RuleType) > 0;
        icon->SetActive(applies);
        anyShown = anyShown || applies;
    }
    return anyShown;
}

void AbstractLevelRuleDisplay::DisplayAbstractLevelRules(const LevelRules& rules) {
    ShowUnlessEmpty(*parts.goalDescriptionPanel, *parts.goalDescription,
                    RulesText(rules, RuleCondition::Victory, {COINS, SERVED}));
    ShowUnlessEmpty(*parts.limitDescriptionPanel, *parts.limitDescription,
                    RulesText(rules, RuleCondition::Limit, {TIME, SEATED}));
    // The call does two jobs: it sets the three icons, and its result decides whether their panel
    // is shown.
    parts.modifierDescriptionPanel->SetActive(parts.restrictions.Show(rules));
}

void LevelStartDisplay::InitializeLevelGoalDisplay(const LevelData& level) {
    parts.levelNameDisplay->SetText(level.DisplayName());
    parts.goalDescription->SetText(RulesText(level.Rules(), RuleCondition::Victory, {COINS, SERVED, SEATED}));
    // The result is dropped, as this display has no panel around the icons to hide.
    parts.restrictions.Show(level.Rules());
}
