#pragma once

#include "engine/core/callback.h"
#include "framework/navigation/scene_controller.h"

#include <string>
#include <vector>

class KitchenController;
class LevelReport;

/// Enters and leaves "KitchenScene": it loads the level's world, hands the level to the kitchen, books the result,
/// and then goes to the map or, while the first tutorial levels last, straight on to the next of them.
class KitchenSceneController : public Corvane::SceneController {
public:
    /// Which level to play, and who is to hear how it went.
    class KitchenSceneData : public Corvane::ISceneData {
    public:
        using LevelReportDelegate = Callback<std::shared_ptr<LevelReport>>;

        KitchenSceneData(std::string worldID, std::string levelID, bool isReplayLevel = false,
                         LevelReportDelegate onLevelComplete = {}, std::vector<std::string> levelStartPowerups = {});

        const std::string& WorldID() const { return worldID; }
        const std::string& LevelID() const { return levelID; }
        bool IsReplayLevel() const { return isReplayLevel; }
        const LevelReportDelegate& OnLevelComplete() const { return onLevelComplete; }
        const std::vector<std::string>& LevelStartPowerups() const { return levelStartPowerups; }
        /// Only the map passes a callback. Its owner has to outlive the map's scene, as the map's scene data does.
        bool LoadedFromMap() const { return static_cast<bool>(onLevelComplete); }

    private:
        std::string worldID;
        std::string levelID;
        bool isReplayLevel;
        LevelReportDelegate onLevelComplete;
        std::vector<std::string> levelStartPowerups;
    };

    explicit KitchenSceneController(Ref<KitchenController> kitchen) : kitchen(std::move(kitchen)) {}

    const Ref<KitchenController>& Kitchen() const { return kitchen; }

    void OnSceneCreate(std::shared_ptr<Corvane::SceneData> entry) override;
    Routine OnSceneWillEnable() override;
    Routine OnSceneEnable() override;
    void OnSceneDisabled() override;

private:
    void HandleLevelCompleted(std::shared_ptr<LevelReport> levelReport);
    Routine HandleMaplessLevelLoad(std::string levelID);
    void DispatchLevelStartEvent() const;

    Ref<KitchenController> kitchen;
    std::shared_ptr<KitchenSceneData> currentKitchenSceneData;
    std::string music;
    bool worldIsLoaded = false;
};

/// The builder of "KitchenScene".
void BuildKitchenScene();
