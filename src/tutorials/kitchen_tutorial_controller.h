#pragma once

#include "engine/scene/component.h"

/// Plays the kitchen's tutorial segments when a level starts.
// TODO: the segment runner.
class KitchenTutorialController : public Component {
public:
    void PlayAllValidTutorials() {}
};

/// The root is a child of the kitchen controller's object. That controller is added after this has run.
inline Ref<KitchenTutorialController> BuildKitchenTutorials(Ref<SceneObject> root) {
    return root->AddComponent<KitchenTutorialController>();
}
