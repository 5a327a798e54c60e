#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// A loaded scene: the owner of its root objects, until it is unloaded.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::vector<Ref<SceneObject>> RootObjects() const;

private:
    friend class SceneObject;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

/// A load, an unload or a release of assets that is under way. Whoever started it polls it.
struct AsyncOperation {
    /// A load waits here for as long as its activation is not allowed.
    static constexpr float HELD_PROGRESS = 0.9f;

    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    /// The new scene, once a load is done.
    Ref<Scene> scene;
};

/// The scenes of the run. A scene is a name and a builder that creates its root objects; any number can be loaded
/// side by side.
class Scenes : public Tracked {
public:
    using Builder = std::function<void()>;

    Scenes();
    static Scenes& Get();

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders.contains(name); }

    /// Builds the scene at once. An unknown name is logged and gives none.
    Ref<Scene> Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(std::string name);
    /// A scene that is not loaded is done at the next frame, with nothing to do.
    std::shared_ptr<AsyncOperation> UnloadAsync(Ref<Scene> scene);
    /// Raises OnReleaseUnusedAssets at the next frame.
    std::shared_ptr<AsyncOperation> ReleaseUnusedAssets();

    /// The latest loaded scene of that name, or none.
    Ref<Scene> GetSceneByName(std::string_view name) const;
    /// The scene that takes new root objects. After its unload, the latest loaded one is.
    Ref<Scene> ActiveScene() const;
    void SetActiveScene(Ref<Scene> scene) { active = scene; }

    /// Of all scenes in the order they were loaded, then the objects that survive scene loads.
    std::vector<Ref<SceneObject>> RootObjects() const;
    /// The first active object with this name, or whose path ends in this "/" path.
    Ref<SceneObject> Find(std::string_view path) const;
    int ObjectCount() const;

    /// Every T on an active object.
    template <class T>
    std::vector<Ref<T>> FindComponents() const {
        std::vector<Ref<T>> all;
        for (const auto& root : RootObjects()) {
            if (!root->IsActiveSelf()) continue;
            for (auto& found : root->GetComponentsInChildren<T>()) all.push_back(std::move(found));
        }
        return all;
    }

    /// The first T on an active object, or none.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& root : RootObjects()) {
            if (!root->IsActiveSelf()) continue;
            if (auto found = root->GetComponentInChildren<T>()) return found;
        }
        return {};
    }

    Event<> OnReleaseUnusedAssets;

private:
    friend class SceneObject;

    struct Job {
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft;
        std::function<void(AsyncOperation&)> finish;
    };

    Scene& HomeOfNewRoots();
    Scene& Survivors() { return survivors; }
    std::shared_ptr<AsyncOperation> Begin(int frames, std::function<void(AsyncOperation&)> finish);
    void AdvanceJobs();
    void Unload(Ref<Scene> scene);
    void UnloadEverything();

    std::map<std::string, Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene survivors{"Survivors"};
    Ref<Scene> active;
    Ref<Scene> beingBuilt;
    std::vector<Job> jobs;
};
