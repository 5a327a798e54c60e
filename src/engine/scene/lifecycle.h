#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// Calls the components' steps at the right moments, and carries out destruction. Game code does not need it.
class Lifecycle : public Tracked {
public:
    Lifecycle();
    static Lifecycle& Get();

    /// Holds back the creation steps of all components added by the builder until it, and any build around it,
    /// has finished.
    void Build(const std::function<void()>& builder);

    /// Changes whenever objects or components come, go, move in the tree or are switched on or off.
    uint64_t HierarchyVersion() const { return hierarchyVersion; }
    void NoteHierarchyChange() { ++hierarchyVersion; }

    void Admit(Component& component);
    /// Runs whichever of the creation, enable and disable steps the component's state now calls for.
    void Refresh(Component& component);
    void AnnounceNewParent(SceneObject& object);
    void Condemn(SceneObject& object) { condemnedObjects.emplace_back(object); }
    void Condemn(Component& component) { condemnedComponents.emplace_back(component); }
    void DestroyCondemned();

private:
    using Step = void (Component::*)();
    using Components = std::vector<Ref<Component>>;

    static void Run(Component& component, Step step);
    static void RunAll(Components& components, Step step);
    static void Disable(Component& component);
    static void Finish(Component& component);
    static void Expire(SceneObject& object);

    void Create(Component& component);
    void FinishBuild();
    void RunStartSteps();
    void RunFixedSteps();
    void HandlePause(bool paused);
    void HandleQuit();

    Components beingBuilt;
    Components awaitingStart;
    Components withFixedStep;
    Components withFrameStep;
    Components withLateStep;
    Components withEndOfFrameStep;
    Components condemnedComponents;
    std::vector<Ref<SceneObject>> condemnedObjects;
    uint64_t hierarchyVersion = 1;
    double unsteppedTime = 0;
    int buildDepth = 0;
};
