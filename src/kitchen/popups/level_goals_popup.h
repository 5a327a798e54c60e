#pragma once

#include "engine/scene/template.h"
#include "framework/popups/popup.h"
#include "kitchen/kitchen_fwd.h"

class LevelReport;

/// Tells the player what the level asks for.
// TODO: the popup. This one shows nothing and closes by itself.
class LevelGoalsPopup : public Corvane::Popup {
public:
    void Setup(const std::vector<RulePtr>&, Action closeCallback) {
        OnOpenComplete.Add(this, [=, this] { StartRoutine(CloseSoon(closeCallback)); });
    }

private:
    Routine CloseSoon(Action then) {
        co_await WaitForRealSeconds(0.3f);
        ClosePopup(then);
    }
};

inline Template<LevelGoalsPopup> LevelGoalsPopupTemplate() {
    return {"LevelGoalsPopup", [](Ref<SceneObject> root) { return root->AddComponent<LevelGoalsPopup>(); }};
}
