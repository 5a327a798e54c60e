#pragma once

#include "engine/scene/component.h"
#include "framework/navigation/scene_data.h"

namespace Corvane::inline SceneManagement {

/// The base of a navigable scene's controller, which sits on one of the scene's root objects. The navigation service
/// runs the steps in this order and waits for each.
class SceneController : public Component {
public:
    /// An override calls this one first.
    virtual void OnSceneCreate(std::shared_ptr<SceneData> entry) { sceneData = std::move(entry); }
    /// Behind the loading screen.
    virtual Routine OnSceneWillEnable() { co_return; }
    /// After the loading screen has closed. No other scene change is accepted until this has ended.
    virtual Routine OnSceneEnable() { co_return; }
    /// Before the next loading screen opens.
    virtual Routine OnSceneWillDisable() { co_return; }
    /// Behind that loading screen, with the controller's object switched off.
    virtual void OnSceneDisabled() {}

protected:
    std::shared_ptr<SceneData> sceneData;
};

} // namespace Corvane::inline SceneManagement
