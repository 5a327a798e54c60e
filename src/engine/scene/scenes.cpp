/*
 * Holds the loaded scenes and a separate one for survivors, and answers searches across them. Load
 * builds a scene at once, with beingBuilt steering new roots into it, while the async calls queue
 * a job that AdvanceJobs finishes in the scene-change phase. Unload destroys a scene's objects
 * right away instead of at the end of the frame.
 */
#include "engine/scene/scenes.h"

#include <ranges>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace {

constexpr int LOAD_FRAMES = 3;

// Tries the object as the start of the path and then its descendants, so the first name may match
// at any depth.
Ref<SceneObject> FindInTree(SceneObject& object, std::string_view first, std::string_view rest) {
    if (!object.IsActiveSelf()) return {};
    if (object.Name() == first) {
        // Find also goes through inactive objects, so its result is checked again; if that fails,
        // the search goes on below.
        if (auto found = object.Find(rest); found && found->IsActiveInHierarchy()) return found;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto found = FindInTree(object.Child(i), first, rest)) return found;
    }
    return {};
}

int CountTree(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountTree(object.Child(i));
    return count;
}

} // namespace

std::vector<Ref<SceneObject>> Scene::RootObjects() const {
    std::vector<Ref<SceneObject>> copy;
    for (const auto& root : roots) copy.emplace_back(root.get());
    return copy;
}

Scenes::Scenes() {
    Engine::On(Phase::SceneChanges).Add(this, &Scenes::AdvanceJobs);
    Engine::Current().OnShutdown.Add(this, &Scenes::UnloadEverything);
}

Scenes& Scenes::Get() {
    return Engine::Local<Scenes>();
}

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

Ref<Scene> Scenes::Load(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("There is no scene named {0}.", name);
        return {};
    }
    // Listed before the builder runs, so the builder can already look the scene up.
    const Ref<Scene> scene = loaded.emplace_back(std::make_unique<Scene>(name)).get();
    if (!active) active = scene;
    Lifecycle::Get().Build([&] {
        // Remembers the outer scene, so that when one builder loads another scene, later roots go
        // to the outer one again.
        const auto outer = std::exchange(beingBuilt, scene);
        Engine::Guard(builders.at(name), [&] { return "the builder of scene " + name; });
        beingBuilt = outer;
    });
    return scene;
}

std::shared_ptr<AsyncOperation> Scenes::LoadAsync(std::string name) {
    return Begin(LOAD_FRAMES, [this, name = std::move(name)](AsyncOperation& load) { load.scene = Load(name); });
}

std::shared_ptr<AsyncOperation> Scenes::UnloadAsync(Ref<Scene> scene) {
    return Begin(0, [this, scene](AsyncOperation&) { Unload(scene); });
}

std::shared_ptr<AsyncOperation> Scenes::ReleaseUnusedAssets() {
    return Begin(0, [this](AsyncOperation&) { OnReleaseUnusedAssets(); });
}

Ref<Scene> Scenes::GetSceneByName(std::string_view name) const {
    // Newest first: of several loaded scenes with one name, the latest is found.
    for (const auto& scene : loaded | std::views::reverse) {
        if (scene->Name() == name) return scene.get();
    }
    return {};
}

Ref<Scene> Scenes::ActiveScene() const {
    // Without a live active scene, the most recently loaded one stands in; with none loaded, the
    // result is empty.
    return active || loaded.empty() ? active : loaded.back().get();
}

std::vector<Ref<SceneObject>> Scenes::RootObjects() const {
    std::vector<Ref<SceneObject>> all;
    for (const auto& scene : loaded) std::ranges::move(scene->RootObjects(), std::back_inserter(all));
    std::ranges::move(survivors.RootObjects(), std::back_inserter(all));
    return all;
}

Ref<SceneObject> Scenes::Find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const auto& root : RootObjects()) {
        if (auto found = FindInTree(*root, first, rest)) return found;
    }
    return {};
}

int Scenes::ObjectCount() const {
    int count = 0;
    for (const auto& root : RootObjects()) count += CountTree(*root);
    return count;
}

Scene& Scenes::HomeOfNewRoots() {
    const Ref<Scene> home = beingBuilt ? beingBuilt : ActiveScene();
    return home ? *home : survivors;
}

std::shared_ptr<AsyncOperation> Scenes::Begin(int frames, std::function<void(AsyncOperation&)> finish) {
    jobs.push_back({std::make_shared<AsyncOperation>(), frames, std::move(finish)});
    return jobs.back().operation;
}

void Scenes::AdvanceJobs() {
    // The list is taken out first, so a job begun while another finishes goes into the new list
    // and waits for the next pass.
    for (Job& job : std::exchange(jobs, {})) {
        AsyncOperation& operation = *job.operation;
        if (job.framesLeft > 0) {
            // From 3 frames left, progress goes through a third, a half and all of HELD_PROGRESS.
            // The fourth pass can finish the job, or keeps it waiting until activation is allowed.
            operation.progress = AsyncOperation::HELD_PROGRESS / float(job.framesLeft--);
        } else if (operation.allowSceneActivation) {
            Engine::Guard([&] { job.finish(operation); }, [] { return "a scene change"; });
            operation.progress = 1;
            operation.isDone = true;
        }
        if (!operation.isDone) jobs.push_back(std::move(job));
    }
}

void Scenes::Unload(Ref<Scene> scene) {
    if (!scene) return;
    // Destruction steps can create new roots in the scene that is going.
    for (auto roots = scene->RootObjects(); !roots.empty(); roots = scene->RootObjects()) {
        for (const auto& root : roots) root->Destroy();
        // Carried out now, so the next look at the roots shows just what the destruction steps
        // have added.
        Lifecycle::Get().DestroyCondemned();
    }
    // The survivors' scene is not in this list, so unloading it empties it but leaves it in place
    // for new roots.
    std::erase_if(loaded, [&](const auto& owned) { return scene == owned.get(); });
}

void Scenes::UnloadEverything() {
    jobs.clear();
    while (!loaded.empty()) Unload(loaded.back().get());
    Unload(survivors);
}
