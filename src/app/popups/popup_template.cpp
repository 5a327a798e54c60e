/*
 * Stretches a popup's root to its parent's edges, with zero offsets, before the named state
 * machine is attached.
 */
#include "app/popups/popup_template.h"

#include "engine/ui/rect_transform.h"

Ref<Corvane::AnimatorDriver> AddPopupAnimator(Ref<SceneObject> root, std::string_view stateMachine) {
    RectTransform& rect = RectTransform::Of(*root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    return Corvane::AddAnimator(root, stateMachine);
}
