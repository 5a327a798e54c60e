#pragma once

#include "tutorials/tutorial_segment_controller.h"

class KitchenController;

/// Plays the kitchen's segments when a level starts, and drops them when the level is left.
class KitchenTutorialController : public TutorialSegmentController {
public:
    void Serve(KitchenController& kitchen);

private:
    std::shared_ptr<TutorialSegment> FindNextTutorial() const override;

    Ref<KitchenController> kitchenController;
};

/// Gives the runner its kitchen, and puts the kitchen's special and triggered tutorials beside it.
void BuildKitchenTutorials(KitchenTutorialController& runner, KitchenController& kitchen);
