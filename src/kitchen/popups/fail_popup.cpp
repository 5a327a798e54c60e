/*
 * Fills the popup for a lost level from its report and keeps it current while it is open.
 * Initialize shows the goal and the broken restrictions, then listens for changes to the player's
 * lives, which decide the heart icon and whether a retry is possible. Both buttons end in Leave,
 * which stops the listening and closes the popup with the chosen callback.
 */
#include "kitchen/popups/fail_popup.h"

#include "app/pn_constants.h"
#include "content/rules/level_report.h"
#include "content/rules/rule_report.h"
#include "engine/ui/controls/button.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/popups/goal_progress.h"
#include "progression/data_manager.h"

using KitchenServices::Data;

void FailPopup::Initialize(const std::shared_ptr<LevelReport>& report, Action onRetrySelected,
                           Action onMapButtonSelected) {
    retrySelectedCallback = std::move(onRetrySelected);
    mapSelectedCallback = std::move(onMapButtonSelected);
    for (const auto& rule : report->RuleReports()) {
        if (rule->Condition() == AbstractLevelRule::RuleCondition::Victory) parts.goalProgress->Show(*rule);
        if (rule->Condition() == AbstractLevelRule::RuleCondition::Failure) ShowRestriction(*rule);
    }

    Data().OnInfiniteLivesModeChanged.Add(this, &FailPopup::HandleInfiniteLivesModeChanged);
    Data().AddInventoryUpdateListener(PNConstants::PLAYER_LIVES_KEY, {this, &FailPopup::RefreshRetryButton});
    // The listeners only hear of later changes, so the handler is called once by hand to set the
    // icons and the button to the present state.
    HandleInfiniteLivesModeChanged(Data().HasInfiniteLives());
}

void FailPopup::ShowRestriction(const AbstractRuleReport& restriction) {
    const std::string& type = restriction.RuleType();
    const Ref<SceneObject> icon = type == RuleTypes::BURN      ? parts.noBurnIcon
                                  : type == RuleTypes::WALKOUT ? parts.noLeaveIcon
                                  : type == RuleTypes::TRASH   ? parts.noTrashIcon
                                                               : nullptr;
    const auto [count, limit] = StandingOf(restriction);
    // A restriction that was not broken stays hidden: with a limit of 3, a count of 2 shows
    // nothing and a count of 3 shows the icon. Types without an icon are left out as well.
    if (!icon || count < limit) return;
    icon->SetActive(true);
    parts.extraConditionFailObject->SetActive(true);
}

void FailPopup::HandleInfiniteLivesModeChanged(bool newMode) {
    parts.infiniteLivesIcon->SetActive(newMode);
    parts.lostHeartIcon->SetActive(!newMode);
    // Infinite lives can also decide whether a level may be started, so the button is checked
    // again.
    RefreshRetryButton();
}

void FailPopup::RefreshRetryButton() {
    parts.retryButton->SetInteractable(Data().CanStartALevel());
}

void FailPopup::Cleanup() {
    Data().OnInfiniteLivesModeChanged.RemoveAll(this);
    // Names the same object and method as the registration in Initialize; a listener added there
    // needs its counterpart here.
    Data().RemoveInventoryUpdateListener(PNConstants::PLAYER_LIVES_KEY, {this, &FailPopup::RefreshRetryButton});
}

void FailPopup::Leave(const Action& then) {
    // Comes before the closing, so that a change of lives no longer reaches a popup on its way
    // out.
    Cleanup();
    ClosePopup(then);
}
