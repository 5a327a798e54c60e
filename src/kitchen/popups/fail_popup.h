/*
 * Declares the popup for a lost level, which works on objects that the layout has built and handed
 * over in Parts. The order is construction, then Initialize with the report and the two callbacks,
 * then one of the button handlers.
 */
#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class AbstractRuleReport;
class Button;
class GoalProgress;
class LevelReport;

/// Shows how a lost level ended and what it cost, and offers a retry or the way back.
class FailPopup : public Corvane::AnimatedPopup {
public:
    /// The objects start hidden.
    struct Parts {
        Ref<GoalProgress> goalProgress;
        // The row around the three restriction icons. An icon is seen only when this is active
        // too, so ShowRestriction switches on both.
        Ref<SceneObject> extraConditionFailObject;
        Ref<SceneObject> noBurnIcon;
        Ref<SceneObject> noLeaveIcon;
        Ref<SceneObject> noTrashIcon;
        // Shares its place with infiniteLivesIcon; after Initialize just one of the two is active.
        Ref<SceneObject> lostHeartIcon;
        Ref<SceneObject> infiniteLivesIcon;
        Ref<Button> retryButton;
    };

    explicit FailPopup(Parts parts) : parts(std::move(parts)) {}

    // Has to run before a button is pressed, since it stores the callbacks that Leave passes on.
    void Initialize(const std::shared_ptr<LevelReport>& report, Action onRetrySelected, Action onMapButtonSelected);
    void HandleRetryButtonSelected() { Leave(retrySelectedCallback); }
    void HandleMapButtonSelected() { Leave(mapSelectedCallback); }

private:
    void ShowRestriction(const AbstractRuleReport& restriction);
    void HandleInfiniteLivesModeChanged(bool newMode);
    void RefreshRetryButton();
    void Cleanup();
    void Leave(const Action& then);

    Parts parts;
    Action retrySelectedCallback;
    Action mapSelectedCallback;
};

Template<FailPopup> FailPopupTemplate();
