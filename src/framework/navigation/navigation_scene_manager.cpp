/*
 * Carries out pushes and pops on a stack of scenes, as routines of which one runs at a time.
 * PushScene and PopScene check the request and start Push or Pop. These go through Leave, which
 * raises the loading screen and switches the old scene off, then Load where the scene to enter is
 * not in memory, and Reveal, which lowers the screen and enables the scene. A SceneData entry
 * carries the scene's name and controller between the steps. Initialize must run before a loading
 * screen can be found by its id.
 */
#include "framework/navigation/navigation_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Corvane::inline SceneManagement {

namespace {

using ScreenState = AbstractLoadingScreen::LoadingScreenState;

WaitUntil Done(std::shared_ptr<AsyncOperation> operation) {
    return WaitUntil([operation = std::move(operation)] { return operation->isDone; });
}

std::shared_ptr<AsyncOperation> Unload(const SceneData& entry) {
    // The root leads to the very scene it belongs to; the lookup by name serves a scene in which
    // no controller was found.
    const auto& root = entry.SceneRoot();
    return Scenes::Get().UnloadAsync(root ? root->Object().GetScene() : Scenes::Get().GetSceneByName(entry.SceneID()));
}

void Create(const std::shared_ptr<SceneData>& entry) {
    const auto& root = entry->SceneRoot();
    if (!root) return Log::Error("The scene {0} has no SceneController on any of its root objects.", entry->SceneID());
    Engine::Guard([&] { root->OnSceneCreate(entry); }, [&] { return root->Describe(); });
}

} // namespace

NavigationSceneManager::NavigationSceneManager(Ref<SceneObject> loadingScreenParent,
                                               std::vector<Template<AbstractLoadingScreen>> loadingScreenTemplates)
    : loadingScreenParent(std::move(loadingScreenParent)), loadingScreenTemplates(std::move(loadingScreenTemplates)) {}

void NavigationSceneManager::Initialize() {
    // The exchange leaves the member empty, so a second call would make no second set of screens.
    for (const auto& screenTemplate : std::exchange(loadingScreenTemplates, {})) {
        const Screen screen = screenTemplate.Instantiate(loadingScreenParent);
        screen->Object().SetActive(false);
        loadingScreenInstances[screen->LoadingScreenID()] = screen;
    }
}

Ref<AbstractLoadingScreen> NavigationSceneManager::GetLoadingScreen(std::string_view id) const {
    // An unknown id gives null, and the change then runs without a screen, as its steps check for
    // that.
    const Screen screen = ValueOr(loadingScreenInstances, id);
    if (!screen) Log::Error("Cannot find loading with screen ID: {0}", id);
    return screen;
}

Ref<SceneController> NavigationSceneManager::GetControllerForScene(Ref<Scene> scene) {
    if (!scene) return {};
    for (const auto& root : scene->RootObjects()) {
        if (auto controller = root->GetComponent<SceneController>()) return controller;
    }
    return {};
}

bool NavigationSceneManager::RefuseDuringChange() const {
    if (IsLoadingScene()) Log::Warning("A scene change was refused because another one is still running.");
    return IsLoadingScene();
}

bool NavigationSceneManager::PushScene(std::string sceneName, LoadingScreenData loadingScreenSetup,
                                       std::shared_ptr<ISceneData> sceneData) {
    if (RefuseDuringChange()) return false;
    if (!Scenes::Get().IsRegistered(sceneName)) {
        Log::Error("There is no scene named {0}.", sceneName);
        return false;
    }
    auto entry = std::make_shared<SceneData>(std::move(sceneName), nullptr, std::move(sceneData));
    StartChange(Push(std::move(entry), std::move(loadingScreenSetup)));
    return true;
}

bool NavigationSceneManager::PopScene(LoadingScreenData loadingScreenSetup) {
    if (RefuseDuringChange()) return false;
    // Pop relies on this: once it has removed the top entry, another must remain to be entered.
    if (sceneStack.size() < 2) {
        Log::Error("Popping the last scene off the nav stack is not permitted.");
        return false;
    }
    StartChange(Pop(std::move(loadingScreenSetup)));
    return true;
}

void NavigationSceneManager::StartChange(Routine routine) {
    // The routine's first step runs before there is a handle to it.
    changeIsStarting = true;
    change = StartRoutine(std::move(routine));
    changeIsStarting = false;
}

// The parameters are taken by value because a coroutine keeps those in its frame, while a
// reference could dangle after the first wait.
Routine NavigationSceneManager::Push(std::shared_ptr<SceneData> entry, LoadingScreenData loadingScreenSetup) {
    const Screen screen = GetLoadingScreen(loadingScreenSetup.loadingScreenID);
    const auto covered = CurrentScene();
    // Before the first push no entry describes the running scene, so it is taken from the active
    // one here and unloaded after the new scene has loaded.
    const Ref<Scene> startupScene = covered ? nullptr : Scenes::Get().ActiveScene();

    co_await Leave(covered, screen, loadingScreenSetup.setupData);
    // A cached scene gets no unload operation, so Load has nothing to wait for and the scene stays
    // in memory as Leave left it.
    co_await Load(entry, screen, covered && !covered->cacheScene ? Unload(*covered) : nullptr);
    co_await Done(Scenes::Get().ReleaseUnusedAssets());
    if (startupScene) co_await Done(Scenes::Get().UnloadAsync(startupScene));

    Scenes::Get().SetActiveScene(Scenes::Get().GetSceneByName(entry->SceneID()));
    Create(entry);
    co_await RunStep(entry, &SceneController::OnSceneWillEnable);
    // The entry joins the stack only now, so CurrentScene still gives the covered scene during the
    // load and the two steps above.
    sceneStack.push_back(entry);
    co_await Reveal(entry, screen);
}

Routine NavigationSceneManager::Pop(LoadingScreenData loadingScreenSetup) {
    const Screen screen = GetLoadingScreen(loadingScreenSetup.loadingScreenID);
    const auto leaving = CurrentScene();
    // Unlike in Push, the stack changes first, so CurrentScene already gives the entry below while
    // the old scene is leaving. The local pointer keeps the removed entry alive until it has been
    // unloaded.
    sceneStack.pop_back();
    const auto entry = CurrentScene();

    co_await Leave(leaving, screen, loadingScreenSetup.setupData);
    const auto unload = Unload(*leaving);
    // Without a root the scene is loaded and created again from its entry. A cached scene still
    // has its root, so it is only switched on, with no second create step.
    if (!entry->SceneRoot()) {
        co_await Load(entry, screen, unload);
        Create(entry);
    }
    co_await Done(Scenes::Get().ReleaseUnusedAssets());
    if (screen) screen->SetPercentageLoaded(1);

    if (entry->SceneRoot()) entry->SceneRoot()->Object().SetActive(true);
    co_await RunStep(entry, &SceneController::OnSceneWillEnable);
    co_await Reveal(entry, screen);
}

Routine NavigationSceneManager::Leave(std::shared_ptr<SceneData> entry, Screen screen,
                                      AbstractLoadingScreen::SetupData setupData) {
    if (entry) co_await RunStep(entry, &SceneController::OnSceneWillDisable);
    if (screen) screen->Open(setupData);
    co_await WaitUntil([screen] { return !screen || screen->State() != ScreenState::Opening; });

    if (const Ref<SceneController> root = entry ? entry->SceneRoot() : nullptr) {
        root->Object().SetActive(false);
        Engine::Guard([&] { root->OnSceneDisabled(); }, [&] { return root->Describe(); });
    }
}

Routine NavigationSceneManager::Load(std::shared_ptr<SceneData> entry, Screen screen,
                                     std::shared_ptr<AsyncOperation> unload) {
    const auto load = Scenes::Get().LoadAsync(entry->SceneID());
    // The new scene is held back until the old one has gone, so that two never run side by side.
    for (load->allowSceneActivation = false; !load->isDone; co_await WaitForEndOfFrame()) {
        // A load that is held back stops at HELD_PROGRESS instead of finishing, so reaching that
        // counts as loaded. While the unload still runs, the screen shows the load's own progress;
        // when both conditions hold, it shows 1 and the scene may activate.
        const bool ready = (!unload || unload->isDone) && load->progress >= AsyncOperation::HELD_PROGRESS;
        load->allowSceneActivation = ready;
        if (screen) screen->SetPercentageLoaded(ready ? 1 : load->progress);
    }
    entry->AssignSceneRoot(GetControllerForScene(load->scene));
}

Routine NavigationSceneManager::Reveal(std::shared_ptr<SceneData> entry, Screen screen) {
    if (screen) screen->Close();
    co_await WaitUntil([screen] { return !screen || screen->State() != ScreenState::Closing; });
    co_await RunStep(entry, &SceneController::OnSceneEnable);
}

/// As a routine of its own, so that a failure in the step does not end the change behind the loading screen.
Routine NavigationSceneManager::RunStep(std::shared_ptr<SceneData> entry, Routine (SceneController::*step)()) {
    if (SceneController* root = entry->SceneRoot().Get()) co_await StartRoutine((root->*step)());
}

} // namespace Corvane::inline SceneManagement
