/*
 * Picks the next tutorial segment for the kitchen it serves and abandons tutorials when that
 * kitchen is about to clean up. Serve must come first, because the choice depends on the stored
 * kitchen's level.
 */
#include "tutorials/kitchen_tutorial_controller.h"

#include "content/world/level_data.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "tutorials/records/tutorial_segment.h"
#include "tutorials/tutorial_manager.h"

void KitchenTutorialController::Serve(KitchenController& kitchen) {
    kitchenController = kitchen;
    kitchen.OnKitchenWillCleanup.Add(this, &KitchenTutorialController::AbandonTutorials);
}

std::shared_ptr<TutorialSegment> KitchenTutorialController::FindNextTutorial() const {
    if (!KitchenController::IsPlaying()) return nullptr;
    const std::string& levelID = kitchenController->GetLevelData()->Level()->ID();
    for (const auto& segment : Corvane::ServiceLocator::Get<TutorialManager>()->KitchenTutorialSegments()) {
        // A segment tied to another level is passed over; one without a level suits any. The first
        // that is runnable and incomplete wins.
        if (segment->RequiresSpecificLevel() && segment->RequiredLevel() != levelID) continue;
        if (segment->IsSegmentRunnable() && !segment->IsComplete()) return segment;
    }
    return nullptr;
}
