#pragma once

#include "engine/scene/template.h"
#include "framework/popups/popup.h"
#include "kitchen/kitchen_fwd.h"

class LevelReport;

/// Celebrates a won level.
// TODO: the popup. This one shows nothing and closes by itself.
class SuccessPopup : public Corvane::Popup {
public:
    void Initialize(std::shared_ptr<LevelReport>, Action onContinueSelected) {
        OnOpenComplete.Add(this, [=, this] { StartRoutine(CloseSoon(onContinueSelected)); });
    }

private:
    Routine CloseSoon(Action then) {
        co_await WaitForRealSeconds(0.3f);
        ClosePopup(then);
    }
};

inline Template<SuccessPopup> SuccessPopupTemplate() {
    return {"SuccessPopup", [](Ref<SceneObject> root) { return root->AddComponent<SuccessPopup>(); }};
}
