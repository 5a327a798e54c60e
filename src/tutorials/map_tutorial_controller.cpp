#include "tutorials/map_tutorial_controller.h"

#include "content/world/world_data.h"
#include "progression/data_manager.h"
#include "tutorials/records/tutorial_segment.h"
#include "tutorials/tutorial_manager.h"

using Corvane::ServiceLocator;

namespace {

bool BelongsToShownWorld(const TutorialSegment& segment) {
    const auto world = ServiceLocator::Get<DataManager>()->CurrentWorld();
    return !segment.HasLevelRequirement() || (world && world->HasLevel(segment.RequiredCompleteLevel()));
}

} // namespace

std::shared_ptr<TutorialSegment> MapTutorialController::FindNextTutorial() const {
    for (const auto& segment : ServiceLocator::Get<TutorialManager>()->MapTutorialSegments()) {
        if (segment->IsSegmentRunnable() && !segment->IsComplete() && BelongsToShownWorld(*segment)) return segment;
    }
    return nullptr;
}

Ref<MapTutorialController> BuildMapTutorials(Ref<SceneObject> root) {
    return root->AddComponent<MapTutorialController>();
}
