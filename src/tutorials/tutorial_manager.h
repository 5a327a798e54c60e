#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/core/service_locator.h"
#include "tutorials/overlay/tutorial_pointer.h"

class Camera;
class Canvas;
class KeyedRecord;
class KitchenTutorialSegment;
class MapTutorialSegment;
class PowerupPanel;
class SpecialTutorialController;
class TipData;
class TriggeredTutorialData;
class TutorialDialogue;
class TutorialDialogueBox;
class TutorialHighlight;

/// The tutorial service. It knows the tutorials, the levels that are played before the map and the loading tips, and it
/// holds the overlay that every tutorial speaks through. Progress is kept as player flags.
class TutorialManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"TutorialManager"};

    // The flags by which tutorials switch features on.
    static constexpr auto BURN_ENABLED_KEY = "BurnEnabled";
    static constexpr auto PATIENCE_ENABLED_KEY = "PatienceEnabled";
    static constexpr auto FEVER_MODE_ENABLED = "FeverModeEnabled";
    static constexpr auto DAILY_REWARD_KEY = "DailyRewardEnabled";
    static constexpr auto NOTIFICATION_TUTORIAL = "DailyRewardTutorial";
    static constexpr auto MARKET_ENABLED_KEY = "MarketEnabled";
    static constexpr auto CANDY_ENABLED_KEY = "CandyEnabled";
    static constexpr auto TASKS_ENABLED_KEY = "EnableTasks";

    /// How long a tutorial may leave the player with nothing to tap.
    static constexpr float LONGEST_BLOCK_SECONDS = 12;

    struct Parts {
        Ref<Canvas> ftueCanvas;
        Ref<TutorialHighlight> highlightObject;
        Ref<SceneObject> inputBlocker;
        Ref<SceneObject> giftParent;
        Ref<TutorialDialogueBox> dialogueBox;
        Ref<TutorialPointer> pointer;
    };

    explicit TutorialManager(Parts parts) : parts(std::move(parts)) {}

    // What there is to teach (tutorial_manager.cpp)
    void Initialize();
    const std::vector<std::shared_ptr<KitchenTutorialSegment>>& KitchenTutorialSegments() const {
        return kitchenTutorialSegments;
    }
    const std::vector<std::shared_ptr<MapTutorialSegment>>& MapTutorialSegments() const { return mapTutorialSegments; }
    const auto& TriggeredTutorials() const { return triggeredTutorialData; }
    const std::vector<std::string>& MaplessLevels() const { return maplessNavLevels; }
    /// The next level that is played without the map; empty when none is left.
    std::string GetNextMaplessLevel() const;
    bool IsTutorialFlagComplete(const std::string& flag) const;

    /// These look-ups give null for what there is not, and log an unknown id.
    std::shared_ptr<TriggeredTutorialData> GetDataForTriggeredTutorial(const std::string& tutorialID) const;
    std::shared_ptr<TipData> GetTipData(const std::string& tipID) const;
    std::shared_ptr<TipData> GetRandomTip() const;
    Ref<SpecialTutorialController> GetSpecialTutorialController(const std::string& id) const;
    void RegisterSpecialController(SpecialTutorialController& controller);
    /// Removes whichever controller has that one's id.
    void RemoveSpecialController(const SpecialTutorialController& controller);

    // The overlay (tutorial_manager_overlay.cpp)
    void EnableTutorial();
    void DisableTutorial();
    /// While a tutorial runs, the kitchen holds its clock, patience, burning and fever.
    static bool InTutorial();
    static void SetInTutorial(bool running);

    /// Without a camera, these two use the one that draws the object.
    Vec2 GetCanvasPosition(const SceneObject& object, Ref<Camera> camera = {}) const;
    /// The circle and the hand then stay with the object, if that moves or the window changes.
    void EnableTutorialHighlight(SceneObject& object, Vec2 scale = Vec2(1), Ref<Camera> camera = {});
    Vec2 GetCanvasPosition(Vec2 worldPoint, const Camera& camera) const;
    /// An open circle that is in that place already keeps its scale.
    void EnableTutorialHighlight(Vec2 canvasPosition, Vec2 scale = Vec2(1));
    void DisableTutorialHighlight();
    void ShowDialogue(const TutorialDialogue& dialogue);
    void CloseDialogue();
    void SetPointerState(TutorialPointer::PointerState state) { parts.pointer->SetPointerState(state); }
    void SetInputBlocked(bool blocked) { parts.inputBlocker->SetActive(blocked); }

    const Ref<Canvas>& FTUECanvas() const { return parts.ftueCanvas; }
    const Ref<SceneObject>& InputBlocker() const { return parts.inputBlocker; }
    const Ref<TutorialHighlight>& HighlightObject() const { return parts.highlightObject; }
    const Ref<TutorialPointer>& Pointer() const { return parts.pointer; }
    const Ref<TutorialDialogueBox>& DialogueBox() const { return parts.dialogueBox; }
    /// Made when it is first asked for; it lasts until the tutorial ends.
    Ref<PowerupPanel> TutorialPowerupPanel();

    /// The player has had nothing to tap for too long. Whoever runs the tutorial gives up what it is waiting for.
    Event<> OnPlayerStuck;

    void LateStep() override;

private:
    void ReadDefinitions(const KeyedRecord& definitions);
    void ReadSegment(const KeyedRecord& record);
    void ArrangeOverlay();
    bool LeavesSomethingToTap() const;
    void WatchForDeadEnd();

    Parts parts;
    Ref<PowerupPanel> tutorialPowerupPanel;
    Ref<Camera> subjectCamera;
    float blockedSeconds = 0;

    std::vector<std::shared_ptr<KitchenTutorialSegment>> kitchenTutorialSegments;
    std::vector<std::shared_ptr<MapTutorialSegment>> mapTutorialSegments;
    OrderedMap<std::string, std::shared_ptr<TriggeredTutorialData>> triggeredTutorialData;
    OrderedMap<std::string, Ref<SpecialTutorialController>> registeredSpecialControllers;
    std::vector<std::string> maplessNavLevels;
    OrderedMap<std::string, std::shared_ptr<TipData>> loadingTips;
    std::vector<std::shared_ptr<TipData>> loadingTipList;
};

Template<TutorialManager> TutorialManagerTemplate();
