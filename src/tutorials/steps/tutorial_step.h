#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "tutorials/records/tutorial_step_data.h"

class TutorialManager;

/// One step of a segment while it runs. It sets the overlay up as its record says, does its kind's own work, and is
/// complete at once or on one game event. Its subscriptions end with it. What it needs and cannot find is logged, and
/// then it is complete too.
class TutorialStep : public Tracked {
public:
    explicit TutorialStep(std::shared_ptr<const TutorialStepData> data) : data(std::move(data)) {}
    virtual ~TutorialStep() = default;

    const TutorialStepData& Data() const { return *data; }
    void StartTutorialStep();
    virtual void CleanupTutorialStep();

    Event<> OnTutorialStepComplete;
    /// The step cannot be played here and now, and the segment is to end without its flags.
    Event<> OnTutorialStepAbandoned;

protected:
    static TutorialManager& TMan();

    virtual bool ShouldAffectHighlight() const = 0;
    /// The kind's own work, after the overlay has been set up.
    virtual void Begin() = 0;
    /// The step may be gone when this returns.
    void Complete() { OnTutorialStepComplete(); }
    void Abandon() { OnTutorialStepAbandoned(); }

    std::string Extra(std::string_view key) const { return data->extraInfo.Get<std::string>(key); }
    /// The target's component of that kind. Without one the step is skipped, and the caller is to return.
    template <class T>
    Ref<T> TargetOrSkip() {
        const Ref<T> component = targetSceneObject ? targetSceneObject->GetComponent<T>() : nullptr;
        if (!component) Skip("it has no " + TypeName(typeid(T)));
        return component;
    }
    void Skip(const std::string& reason);

private:
    void PlaceHighlight() const;

    std::shared_ptr<const TutorialStepData> data;
    Ref<SceneObject> targetSceneObject;
};

/// A step that the player sees: it puts the highlight on its target, or closes it.
class VisibleTutorialStep : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

protected:
    bool ShouldAffectHighlight() const override { return true; }
};

/// A step that stages something, and leaves the highlight where it is.
class DataTutorialStep : public VisibleTutorialStep {
public:
    using VisibleTutorialStep::VisibleTutorialStep;

protected:
    bool ShouldAffectHighlight() const override { return false; }
};
