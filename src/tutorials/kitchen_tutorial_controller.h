#pragma once

#include "tutorials/tutorial_segment_controller.h"

class KitchenController;

/// Plays the kitchen's segments when a level starts, and drops them when the level is left.
class KitchenTutorialController : public TutorialSegmentController {
public:
    void CreateStep() override;

private:
    std::shared_ptr<TutorialSegment> FindNextTutorial() const override;

    Ref<KitchenController> kitchenController;
};

/// The root is a child of the kitchen controller's object. That controller is added after this has run.
Ref<KitchenTutorialController> BuildKitchenTutorials(Ref<SceneObject> root);
