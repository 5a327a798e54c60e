#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

/// Makes a popup's root fill the screen and gives it an animator. The usual one, "popup", fades the root, springs its
/// child "Panel" and plays the opening and closing sounds.
Ref<Corvane::AnimatorDriver> AddPopupAnimator(Ref<SceneObject> root, std::string_view stateMachine = "popup");

/// On a popup's root, leaves the scene behind that popup undimmed.
class NoDim : public Component {};

/// Turns the root that a template's builder has laid out into a popup of type T with the usual animation.
template <class T, class... Args>
Ref<T> MakePopup(Ref<SceneObject> root, Args&&... args) {
    AddPopupAnimator(root);
    return root->AddComponent<T>(std::forward<Args>(args)...);
}
