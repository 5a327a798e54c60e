#pragma once

#include "engine/scene/template.h"
#include "framework/popups/popup.h"
#include "kitchen/kitchen_fwd.h"
#include "kitchen/popups/keep_going_options.h"

class LevelReport;

/// Offers to go on with a lost level. Either rule may be missing.
// TODO: the popup. This one shows nothing and closes by itself.
class KeepGoingPopup : public Corvane::Popup {
public:
    void Initialize(std::shared_ptr<LevelReport>, RulePtr /*failedCondition*/, RulePtr /*victoryRule*/,
                    bool /*hasUsedVideo*/, Callback<KeepGoingOptions> /*onKeepGoing*/, Action onDecline) {
        OnOpenComplete.Add(this, [=, this] { StartRoutine(CloseSoon(onDecline)); });
    }

private:
    Routine CloseSoon(Action then) {
        co_await WaitForRealSeconds(0.3f);
        ClosePopup(then);
    }
};

inline Template<KeepGoingPopup> KeepGoingPopupTemplate() {
    return {"KeepGoingPopup", [](Ref<SceneObject> root) { return root->AddComponent<KeepGoingPopup>(); }};
}
