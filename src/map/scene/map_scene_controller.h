#pragma once

#include <memory>
#include <string>

#include "framework/navigation/scene_controller.h"

class LevelReport;

/// The controller of the saga map's scene.
class MapSceneController : public Corvane::SceneController {
public:
    /// Which world the map shows, and how the level that was just played went.
    class MapSceneData : public Corvane::ISceneData {
    public:
        explicit MapSceneData(std::string mapWorldID, std::shared_ptr<LevelReport> lastFinishedLevel = {})
            : mapWorldID(std::move(mapWorldID)), lastFinishedLevel(std::move(lastFinishedLevel)) {}

        void HandleLevelComplete(std::shared_ptr<LevelReport> report) { lastFinishedLevel = std::move(report); }

        std::string mapWorldID;
        std::shared_ptr<LevelReport> lastFinishedLevel;
    };

    Routine OnSceneWillEnable() override;
};

void BuildMapScene();
