#pragma once

#include "tutorials/tutorial_segment_controller.h"

/// Plays the map's segments when the map has been entered. A segment that follows a level belongs to that level's map,
/// and waits for as long as another world is shown.
class MapTutorialController : public TutorialSegmentController {
private:
    std::shared_ptr<TutorialSegment> FindNextTutorial() const override;
};

Ref<MapTutorialController> BuildMapTutorials(Ref<SceneObject> root);
