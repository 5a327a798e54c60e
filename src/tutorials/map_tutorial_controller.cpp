/*
 * Chooses the map's next tutorial segment and attaches the scripted tutorials. Those that concern
 * the whole map screen go on the root beside the runner, and those about a path go on the map
 * object itself.
 */
#include "tutorials/map_tutorial_controller.h"

#include "content/world/world_data.h"
#include "map/path/map_controller.h"
#include "progression/data_manager.h"
#include "tutorials/records/tutorial_segment.h"
#include "tutorials/special/daily_reward_tutorial.h"
#include "tutorials/special/enable_candy_tutorial.h"
#include "tutorials/special/map_specials.h"
#include "tutorials/special/market_tutorial_controller.h"
#include "tutorials/triggered/instant_cook_booster_tutorial.h"
#include "tutorials/triggered/out_of_lives_tutorial.h"
#include "tutorials/tutorial_manager.h"

using Corvane::ServiceLocator;

namespace {

// A segment without a level requirement fits any world. One with a requirement needs a current
// world that contains that level, so it fails while no world is set.
bool BelongsToShownWorld(const TutorialSegment& segment) {
    const auto world = ServiceLocator::Get<DataManager>()->CurrentWorld();
    return !segment.HasLevelRequirement() || (world && world->HasLevel(segment.RequiredCompleteLevel()));
}

} // namespace

// List order is priority. A segment held back by its world does not block those after it, and it
// is considered again at the next search.
std::shared_ptr<TutorialSegment> MapTutorialController::FindNextTutorial() const {
    for (const auto& segment : ServiceLocator::Get<TutorialManager>()->MapTutorialSegments()) {
        if (segment->IsSegmentRunnable() && !segment->IsComplete() && BelongsToShownWorld(*segment)) return segment;
    }
    return nullptr;
}

Ref<MapTutorialController> BuildMapTutorials(Ref<SceneObject> root, const MapTutorialTargets& targets) {
    root->AddComponent<DailyRewardTutorial>(targets.dailyRewardController);
    root->AddComponent<EnableCandyTutorial>(targets.candyButton);
    root->AddComponent<MarketTutorialController>(targets.marketButton);
    root->AddComponent<TaskAndReplayTutorialController>(targets.tasksButton);
    root->AddComponent<InstantCookBoosterTutorial>();
    // The map offers lives too, when a level is chosen without one.
    root->AddComponent<OutOfLivesTutorial>();
    return root->AddComponent<MapTutorialController>();
}

// Being components of the map's own object, these end with it and have to be added again for each
// new map.
void AddPathTutorials(MapController& map) {
    map.Object().AddComponent<GateTutorialController>(map);
    map.Object().AddComponent<ReplayForKeysTutorialController>(map);
}
