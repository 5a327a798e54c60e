#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/core/service_locator.h"
#include "framework/navigation/abstract_loading_screen.h"
#include "framework/navigation/scene_controller.h"

class Scene;
struct AsyncOperation;

namespace Corvane::inline SceneManagement {

/// The loading screen of one scene change, and what it is to show.
struct LoadingScreenData {
    std::string loadingScreenID;
    AbstractLoadingScreen::SetupData setupData = {};
};

/// The navigation service: a stack of entered scenes, of which only the top one is loaded, and the loading screens
/// that hide each change. It lives for the whole run.
class NavigationSceneManager : public Component {
public:
    static constexpr ServiceAttribute SERVICE{"NavigationSceneManager"};

    NavigationSceneManager(Ref<SceneObject> loadingScreenParent,
                           std::vector<Template<AbstractLoadingScreen>> loadingScreenTemplates);

    void Initialize();

    /// Both return at once: true when the change has begun, false when it was logged and refused, as it is during
    /// another change. The first push also unloads the start-up scene, and the last scene cannot be popped.
    bool PushScene(std::string sceneName, LoadingScreenData loadingScreenSetup, std::shared_ptr<ISceneData> sceneData);
    bool PopScene(LoadingScreenData loadingScreenSetup);

    /// True until the entered scene's `OnSceneEnable` has ended.
    bool IsLoadingScene() const { return changeIsStarting || change.IsRunning(); }
    /// Null before the first push.
    std::shared_ptr<SceneData> CurrentScene() const { return sceneStack.empty() ? nullptr : sceneStack.back(); }

    /// Logs an error and gives none for an unknown id.
    Ref<AbstractLoadingScreen> GetLoadingScreen(std::string_view id) const;
    static Ref<SceneController> GetControllerForScene(Ref<Scene> scene);

private:
    using Screen = Ref<AbstractLoadingScreen>;

    bool RefuseDuringChange() const;
    void StartChange(Routine routine);
    Routine Push(std::shared_ptr<SceneData> entry, LoadingScreenData loadingScreenSetup);
    Routine Pop(LoadingScreenData loadingScreenSetup);
    Routine Leave(std::shared_ptr<SceneData> entry, Screen screen, AbstractLoadingScreen::SetupData setupData);
    Routine Load(std::shared_ptr<SceneData> entry, Screen screen, std::shared_ptr<AsyncOperation> unload);
    Routine Reveal(std::shared_ptr<SceneData> entry, Screen screen);
    Routine RunStep(std::shared_ptr<SceneData> entry, Routine (SceneController::*step)());

    Ref<SceneObject> loadingScreenParent;
    std::vector<Template<AbstractLoadingScreen>> loadingScreenTemplates;
    OrderedMap<std::string, Screen> loadingScreenInstances;
    std::vector<std::shared_ptr<SceneData>> sceneStack;
    RoutineHandle change;
    bool changeIsStarting = false;
};

} // namespace Corvane::inline SceneManagement
