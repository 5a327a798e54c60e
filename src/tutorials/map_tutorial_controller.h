#pragma once

#include "tutorials/tutorial_segment_controller.h"

class Button;
class MapController;
namespace Corvane::inline Popups {
class PopupController;
}

/// Plays the map's segments when the map has been entered. A segment that follows a level belongs to that level's map,
/// and waits for as long as another world is shown.
class MapTutorialController : public TutorialSegmentController {
private:
    std::shared_ptr<TutorialSegment> FindNextTutorial() const override;
};

/// What the map's scripted tutorials point at.
struct MapTutorialTargets {
    Ref<Corvane::PopupController> dailyRewardController;
    Ref<Button> marketButton;
    Ref<Button> candyButton;
    Ref<Button> tasksButton;
};

/// The runner, with the map's special and triggered tutorials beside it.
Ref<MapTutorialController> BuildMapTutorials(Ref<SceneObject> root, const MapTutorialTargets& targets);
/// The tutorials about one world's path, which go when another world's map replaces that one.
void AddPathTutorials(MapController& map);
