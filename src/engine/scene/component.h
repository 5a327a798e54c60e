#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// A piece of behaviour or looks on a SceneObject, which owns it. Its constructor only stores what it is given:
/// Object() is there from CreateStep on (and for any method called after AddComponent).
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    /// The type and the object's path, for log lines.
    std::string Describe() const;

    /// The component's own switch. A disabled component takes no steps, but its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// True between EnableStep and DisableStep.
    bool IsActiveAndEnabled() const { return live; }

    /// Removes this component alone, at the end of the frame. Object().Destroy() removes the whole object.
    void DestroyComponent();

    /// Takes the routine's first step at once. It ends early when the object is switched off or destroyed, and does
    /// not start on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The steps, which only the engine calls. A component pays nothing for those it does not override.

    /// At once, inside AddComponent, even if the object is off or still being built.
    virtual void AttachStep() {}
    /// Once, when the object is first active and the template or scene around it is completely built.
    virtual void CreateStep() {}
    virtual void EnableStep() {}
    /// Once, before the first FrameStep.
    virtual void StartStep() {}
    virtual void FixedStep() {}
    virtual void FrameStep() {}
    virtual void LateStep() {}
    virtual void EndOfFrameStep() {}
    virtual void DisableStep() {}
    /// Only if CreateStep has run. Everything that is being destroyed with it can still be reached.
    virtual void DestroyStep() {}
    virtual void PauseStep(bool /*paused*/) {}
    virtual void QuitStep() {}
    /// The object or one of its ancestors has a new parent.
    virtual void ParentChangedStep() {}
    /// The object itself has a new parent or sibling index. Like AttachStep, this does not wait for CreateStep.
    virtual void MovedInTreeStep() {}

private:
    friend class Lifecycle;
    friend class RunningRoutine;
    friend class SceneObject;

    void Adopt(const RoutineHandle& routine);

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    RepeatedSteps repeatedSteps;
    bool enabled = true;
    bool building = false;
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
    bool finished = false;
};

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
    // Without an override, whether public or not, &T::Step is still a member of Component.
    using Inherited = void (Component::*)();
    constexpr RepeatedSteps STEPS{.fixed = !requires {requires std::same_as<decltype(&T::FixedStep), Inherited>;
}
, .frame = !requires { requires std::same_as<decltype(&T::FrameStep), Inherited>; }, .late = !requires {
    requires std::same_as<decltype(&T::LateStep), Inherited>;
}, .endOfFrame = !requires { requires std::same_as<decltype(&T::EndOfFrameStep), Inherited>; },
}
;
T* component = new T(std::forward<Args>(args)...);
const Ref<T> ref(component);
Attach(component, STEPS);
return ref;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (auto found = object->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    if (auto found = GetComponent<T>()) return found;
    for (const auto& child : children) {
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        if (auto found = child->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> all;
    ForEachComponentInTree(inactive, [&](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
    });
    return all;
}
