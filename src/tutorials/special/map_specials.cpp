/*
 * Plays the map's scripted tutorials as coroutines that set the camera, highlight or dialogue and
 * then suspend until the player has acted. The two scripts about a path look for a locked gate,
 * then for a node that still has its key to win, and go on through that node's level start. A
 * script with nothing to show returns early, and the base class counts that return as completion.
 */
#include "tutorials/special/map_specials.h"

#include "app/pn_constants.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "map/camera/map_camera_controller.h"
#include "map/level_start/level_start_ui.h"
#include "map/path/gate_controllers.h"
#include "map/path/map_controller.h"
#include "map/path/map_node_controller.h"
#include "map/replays/replay_level_controller.h"
#include "meta/goals/tasks_achievements_popup.h"
#include "progression/data_manager.h"

namespace {

// Compared with the name of the scene object, so renaming that object in the popup leaves the
// fallback search without a match.
constexpr auto GO_BUTTON_NAME = "Button - Go";

/// The popup's own first GO when it can be tapped, else the first that can.
Ref<Button> UsableGoButton(const TasksAchievementsPopup& tasks) {
    const auto first = tasks.InitialGoButton();
    if (first && first->Object().IsActiveInHierarchy() && first->IsInteractable()) return first;
    for (const auto& button : tasks.Object().GetComponentsInChildren<Button>()) {
        if (button->Object().Name() == GO_BUTTON_NAME && button->IsInteractable()) return button;
    }
    return nullptr;
}

} // namespace

Ref<AbstractGateController> MapPathTutorial::LockedGate() const {
    for (const auto& gate : map->MapGates()) {
        if (gate->IsLocked()) return gate;
    }
    return nullptr;
}

Ref<MapNodeController> MapPathTutorial::KeyNode(const AbstractGateController& gate) const {
    const auto node = map->GetKeyLevelForGate(gate, true);
    // Index 0 is a valid unfinished level, hence >= 0. A negative index gives null just as a
    // missing node does, and both callers then stop before they wait for a level start.
    return node && node->GetFirstUnfinishedLevelIndex() >= 0 ? node : nullptr;
}

MapCameraController& MapPathTutorial::Camera() {
    return *Scenes::Get().FindComponent<MapCameraController>();
}

Routine MapPathTutorial::LevelStartOf(MapNodeController& node, std::string dialogue) {
    Camera().SetToPosition(node.Object().Position());
    Say(dialogue);
    PointAt(node.Object());
    co_await Raised(node.OnMapNodeSelected);
    StandBy();
    TMan().CloseDialogue();
    // ShowStar and the replay script dereference levelStart without a test, so they may run only
    // after this wait is over.
    co_await Opened(&levelStart);
}

void MapPathTutorial::ShowStar(size_t index) const {
    const auto& stars = levelStart->LevelStars();
    // The index counts from 0, so index 1 needs at least two stars. With fewer, the old highlight
    // is taken away and the script goes on.
    if (index < stars.size()) return ShowOff(stars[index]->Object(), Vec2(1), PointerState::Pointing);
    TMan().DisableTutorialHighlight();
    Log::Warning("The level start has no star {0} to show.", index);
}

Routine GateTutorialController::Script() {
    const auto gate = LockedGate();
    if (!gate) co_return;
    Camera().SetToPosition(gate->Object().Position());
    ShowOff(gate->Object());
    co_await Explain(LOCK_DIALOGUE);

    // Without a level to open, the rest would wait for a popup that never comes.
    const auto node = KeyNode(*gate);
    if (!node) co_return;
    co_await LevelStartOf(*node, KEY_DIALOGUE);
    ShowStar(KEY_STAR_INDEX);
    co_await Explain(KEY_STAR_DIALOGUE);
}

Routine ReplayForKeysTutorialController::Script() {
    const auto gate = LockedGate();
    // KeyNode takes a reference, so the gate has to be tested first.
    const auto node = gate ? KeyNode(*gate) : nullptr;
    if (!node) co_return;
    co_await LevelStartOf(*node, STEP_1_DIALOGUE);
    co_await Explain(STEP_2_DIALOGUE);
    ShowStar(HIGHLIGHT_STAR_INDEX);
    co_await Explain(STEP_3_DIALOGUE);
    Say(STEP_4_DIALOGUE);
    co_await Clicked(*levelStart->PlayButton());
    // The level is launched as the popup closes, and the tutorial is over only then.
    co_await WaitUntil([this] { return !levelStart; });
}

Routine TaskAndReplayTutorialController::Script() {
    // Sets the count instead of adding to it, so a repeated run ends with the same number of
    // tokens.
    Data().SetInventoryItemCount(PNConstants::PLAYER_REPLAY_TOKEN_KEY, PNConstants::REPLAY_TOKEN_MAX);
    tasksButton->Object().SetActive(true);
    Say(STRING_1);
    co_await Clicked(*tasksButton);
    TMan().CloseDialogue();

    // A coroutine's locals live in its frame, so the pointer given to Opened stays valid while the
    // script is suspended.
    Ref<TasksAchievementsPopup> tasks;
    co_await Opened(&tasks);
    tasks->SetTaskTab();
    co_await Explain(STRING_2);
    ShowOff(*tasks->BigRewardIcon(), Scale(SPECIAL_REWARD_HIGHLIGHT_SCALE));
    co_await Explain(STRING_3);

    // A GO leads to the replays only where some world has them open.
    const auto go = UsableGoButton(*tasks);
    if (!go || Data().GetLatestReplayLevelEnabledWorld().empty()) co_return;
    Say(STRING_4);
    co_await Clicked(*go);
    TMan().CloseDialogue();

    Ref<ReplayLevelController> replays;
    co_await Opened(&replays);
    co_await Explain(STRING_5);
    ShowOff(*replays->ReplayTokenDisplay());
    co_await Explain(STRING_6);
}
