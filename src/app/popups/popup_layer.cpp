/*
 * Builds the layer that popups live in: a camera, a canvas, and a stack that holds the dim, the
 * input blocker and the popups. The `PopupManager` is given these parts and opens popups into the
 * stack. In each late step the dim asks the manager for the top popup, fades towards its target
 * and moves directly behind that popup.
 */
#include "app/popups/popup_layer.h"

#include "app/audio/animator_event_audio.h"
#include "app/popups/default_popups.h"
#include "app/popups/popup_template.h"
#include "app/popups/tooltip.h"
#include "app/ui_kit/kit.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"

using namespace Corvane;

namespace {

constexpr int POPUP_CAMERA_DEPTH = 10;
constexpr float DIM_SECONDS = 0.15f;

/// Dims all that lies behind the top popup, and holds steady while one popup gives way to another.
class PopupDim : public Component {
public:
    explicit PopupDim(Ref<PopupManager> popups) : popups(std::move(popups)) {}

    void LateStep() override {
        const Ref<Popup> top = popups->GetCurrentPopup();
        // Popups are open but none is on top, as when one replaces another. Returning keeps the
        // alpha, which would otherwise dip and rise again.
        if (!top && popups->HasOpenPopup()) return;

        const bool dims = top && !top->Object().GetComponent<NoDim>();
        // Unscaled, so the fade also runs while game time is stopped. A frame of 0.03 seconds
        // moves the alpha by 0.2.
        const float step = Time::UnscaledDeltaTime() / DIM_SECONDS;
        Object().SetLocalAlpha(Clamp01(Object().LocalAlpha() + (dims ? step : -step)));
        if (!top) return;

        const int place = top->Object().SiblingIndex();
        // Taking the dim out from below the popup shifts the popup down by one, hence the `- 1`.
        // From 0 with the popup at 3, the dim goes to 2 and the popup stays at 3; from 4 with the
        // popup at 2, it takes 2 and pushes the popup to 3.
        Object().SetSiblingIndex(Object().SiblingIndex() < place ? place - 1 : place);
    }

private:
    Ref<PopupManager> popups;
};

Ref<PopupManager> BuildPopupLayer(Ref<SceneObject> root) {
    const auto camera =
        root->AddChild("PopupCamera")->AddComponent<Camera>(Camera::Settings{.depth = POPUP_CAMERA_DEPTH});
    const auto canvas = root->AddChild("Popup Canvas");
    canvas->AddComponent<Canvas>(CanvasMode::Camera, 0, camera);
    canvas->AddComponent<AnimatorEventAudio>();

    const auto stack = kit::Box(canvas, "Popups").Fill();
    const auto dim = kit::Backdrop(stack, "Dim");
    // The dim is only a picture; clicks beside a popup are for the input blocker.
    dim->SetRaycastTarget(false);
    dim.Object().SetLocalAlpha(0);
    const auto blocker = kit::Box(stack, "Input Blocker").Fill();

    const auto popups = root->AddComponent<PopupManager>(PopupManager::Parts{
        .popupParent = stack,
        .inputBlocker = blocker,
        .popupCamera = camera,
        .tooltip = BuildTooltip(canvas),
        .defaultPopups = DefaultPopups(),
    });
    blocker->AddComponent<Button>()->OnClick.Add(popups, &PopupManager::HandlePopupBGClicked);
    dim.Object().AddComponent<PopupDim>(popups);
    return popups;
}

} // namespace

Template<PopupManager> PopupManagerTemplate() {
    return {"PopupManager", BuildPopupLayer};
}
