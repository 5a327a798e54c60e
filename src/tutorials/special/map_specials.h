#pragma once

#include "tutorials/special/special_tutorial_controller.h"

class AbstractGateController;
class LevelStartUI;
class MapCameraController;
class MapController;
class MapNodeController;

/// The map's scripts that are about one world's path. They sit on that world's map, and go with it.
class MapPathTutorial : public SpecialTutorialController {
protected:
    MapPathTutorial(std::string id, Ref<MapController> map) : SpecialTutorialController(std::move(id)), map(map) {}

    /// The first gate that is still locked; null when the path has none.
    Ref<AbstractGateController> LockedGate() const;
    /// The node that has a key still to win before the gate, if its level start can be opened.
    Ref<MapNodeController> KeyNode(const AbstractGateController& gate) const;
    static MapCameraController& Camera();
    /// Points at the node until it is tapped, and then waits for its level start.
    Routine LevelStartOf(MapNodeController& node, std::string dialogue);
    /// Lights up one star of the open level start, when it has that many.
    void ShowStar(size_t index) const;

    Ref<MapController> map;
    Ref<LevelStartUI> levelStart;
};

/// Shows the first locked gate, where its keys are won, and which star of a level stands for its key.
class GateTutorialController final : public MapPathTutorial {
public:
    static constexpr auto ID = "GateTutorial";
    static constexpr auto LOCK_DIALOGUE = "lockDialogue";
    static constexpr auto KEY_DIALOGUE = "keyDialogue";
    static constexpr auto KEY_STAR_DIALOGUE = "levelStarDialogue";
    static constexpr size_t KEY_STAR_INDEX = 1;

    explicit GateTutorialController(Ref<MapController> map) : MapPathTutorial(ID, std::move(map)) {}

private:
    Routine Script() override;
};

/// Sends a player who lacks keys back to a level that still pays one, and into it.
class ReplayForKeysTutorialController final : public MapPathTutorial {
public:
    static constexpr auto ID = "ReplayForKeysTutorial";
    static constexpr auto STEP_1_DIALOGUE = "step1";
    static constexpr auto STEP_2_DIALOGUE = "step2";
    static constexpr auto STEP_3_DIALOGUE = "step3";
    static constexpr auto STEP_4_DIALOGUE = "step4";
    static constexpr size_t HIGHLIGHT_STAR_INDEX = 1;

    explicit ReplayForKeysTutorialController(Ref<MapController> map) : MapPathTutorial(ID, std::move(map)) {}

private:
    Routine Script() override;
};

/// Opens the daily tasks, shows their big reward, and follows a task's GO to the replay levels and their tokens.
class TaskAndReplayTutorialController final : public SpecialTutorialController {
public:
    static constexpr auto ID = "TaskAndReplayTutorial";
    static constexpr auto STRING_1 = "step1";
    static constexpr auto STRING_2 = "step2";
    static constexpr auto STRING_3 = "step3";
    static constexpr auto STRING_4 = "step4";
    static constexpr auto STRING_5 = "step5";
    static constexpr auto STRING_6 = "step6";
    static constexpr auto SPECIAL_REWARD_HIGHLIGHT_SCALE = "specialRewardHighlightScale";

    explicit TaskAndReplayTutorialController(Ref<Button> tasksButton)
        : SpecialTutorialController(ID), tasksButton(std::move(tasksButton)) {}

private:
    Routine Script() override;

    Ref<Button> tasksButton;
};
