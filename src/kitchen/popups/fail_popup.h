#pragma once

#include "engine/scene/template.h"
#include "framework/popups/popup.h"
#include "kitchen/kitchen_fwd.h"

class LevelReport;

/// Offers a retry or the way back after a lost level.
// TODO: the popup. This one shows nothing and closes by itself.
class FailPopup : public Corvane::Popup {
public:
    void Initialize(std::shared_ptr<LevelReport>, Action /*onRetrySelected*/, Action onMapButtonSelected) {
        OnOpenComplete.Add(this, [=, this] { StartRoutine(CloseSoon(onMapButtonSelected)); });
    }

private:
    Routine CloseSoon(Action then) {
        co_await WaitForRealSeconds(0.3f);
        ClosePopup(then);
    }
};

inline Template<FailPopup> FailPopupTemplate() {
    return {"FailPopup", [](Ref<SceneObject> root) { return root->AddComponent<FailPopup>(); }};
}
