/*
 * Decides when components take their steps, and removes those that were condemned. Admit, Refresh
 * and Finish move a component through its flags, filling queues and lists on the way, which are
 * worked off by handlers that the constructor hooks to the engine's phases. Refresh can be
 * repeated freely, since it compares the flags with the object's state and does only what is due.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

Lifecycle::Lifecycle() {
    Engine::On(Phase::Start).Add(this, &Lifecycle::RunStartSteps);
    Engine::On(Phase::Fixed).Add(this, &Lifecycle::RunFixedSteps);
    Engine::On(Phase::Frame).Add(this, [this] { RunAll(withFrameStep, &Component::FrameStep); });
    Engine::On(Phase::Late).Add(this, [this] { RunAll(withLateStep, &Component::LateStep); });
    Engine::On(Phase::EndOfFrame).Add(this, [this] { RunAll(withEndOfFrameStep, &Component::EndOfFrameStep); });
    Engine::On(Phase::Destruction).Add(this, &Lifecycle::DestroyCondemned);
    Engine::Current().OnPause.Add(this, &Lifecycle::HandlePause);
    Engine::Current().OnQuit.Add(this, &Lifecycle::HandleQuit);
}

Lifecycle& Lifecycle::Get() {
    return Engine::Local<Lifecycle>();
}

void Lifecycle::Build(const std::function<void()>& builder) {
    ++buildDepth;
    try {
        builder();
    } catch (...) {
        FinishBuild();
        throw;
    }
    FinishBuild();
}

// Only the outermost build does the work: with two nested, the inner call brings the depth from 2
// to 1 and returns.
void Lifecycle::FinishBuild() {
    if (--buildDepth > 0) return;
    const Components built = std::exchange(beingBuilt, {});
    // All flags are cleared before the first Refresh, because a CreateStep may reach a component
    // later in the list, whose own Refresh would return early if it still counted as being built.
    for (const auto& component : built) component->building = false;
    for (const auto& component : built) Refresh(*component);
}

void Lifecycle::Admit(Component& component) {
    NoteHierarchyChange();
    component.building = buildDepth > 0;
    if (component.building) beingBuilt.emplace_back(component);
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.Object();
    if (!object.IsActiveInHierarchy()) component.StopAllRoutines();
    if (component.building) return;

    // Asked again after Create, because CreateStep may have switched the object off or condemned
    // it.
    const auto mayWake = [&] { return object.IsActiveInHierarchy() && !component.doomed && !object.IsDoomed(); };
    if (!component.created && mayWake()) Create(component);
    if (!object.IsActiveInHierarchy() || !component.enabled) return Disable(component);
    if (component.live || !mayWake()) return;

    // Set before EnableStep runs, so that a Refresh from within that step finds the component live
    // and does not enable it twice.
    component.live = true;
    NoteHierarchyChange();
    if (!component.started) awaitingStart.emplace_back(component);
    Run(component, &Component::EnableStep);
}

void Lifecycle::Create(Component& component) {
    component.created = true;
    const RepeatedSteps steps = component.repeatedSteps;
    if (steps.fixed) withFixedStep.emplace_back(component);
    if (steps.frame) withFrameStep.emplace_back(component);
    if (steps.late) withLateStep.emplace_back(component);
    if (steps.endOfFrame) withEndOfFrameStep.emplace_back(component);
    Run(component, &Component::CreateStep);
}

void Lifecycle::Disable(Component& component) {
    if (!std::exchange(component.live, false)) return;
    Get().NoteHierarchyChange();
    Run(component, &Component::DisableStep);
}

void Lifecycle::Finish(Component& component) {
    component.doomed = true;
    Disable(component);
    // A component condemned both alone and with its object comes here twice, and the flag keeps
    // DestroyStep to one run.
    if (component.created && !std::exchange(component.finished, true)) Run(component, &Component::DestroyStep);
    component.StopAllRoutines();
}

void Lifecycle::AnnounceNewParent(SceneObject& object) {
    for (const auto& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->created) Run(*component, &Component::ParentChangedStep);
    }
}

void Lifecycle::DestroyCondemned() {
    // Nothing is freed until every destruction step has run, and those steps may condemn more.
    Components components;
    std::vector<Ref<SceneObject>> objects;
    while (!condemnedObjects.empty() || !condemnedComponents.empty()) {
        // Each list is emptied before it is walked, so that a step can condemn more without
        // disturbing the loop; the outer loop then picks those up.
        for (const auto& component : std::exchange(condemnedComponents, {})) {
            if (component) Finish(*components.emplace_back(component));
        }
        for (const auto& object : std::exchange(condemnedObjects, {})) {
            if (!object) continue;
            objects.push_back(object);
            const Components inside = object->GetComponentsInChildren<Component>(Inactive::Include);
            object->SetActive(false);
            for (const auto& component : inside) Finish(*component);
        }
    }
    for (const auto& ref : components) {
        Component* component = ref.Get();
        component->Expire();
        std::erase_if(component->object->components, [&](const auto& owned) { return owned.get() == component; });
        NoteHierarchyChange();
    }
    for (const auto& ref : objects) {
        SceneObject* object = ref.Get();
        // A condemned child of an object handled earlier in this loop has already expired with it,
        // and its Ref gives null.
        if (!object) continue;
        Expire(*object);
        object->Detach();
    }
}

void Lifecycle::Expire(SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components) component->Expire();
    for (const auto& child : object.children) Expire(*child);
}

void Lifecycle::Run(Component& component, Step step) {
    Engine::Guard([&] { (component.*step)(); }, [&] { return component.Describe(); });
}

void Lifecycle::RunAll(Components& components, Step step) {
    bool anyGone = false;
    // By index: a step may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->live && component->started) Run(*component, step);
        // Gone entries are only noted here, since erasing them now would shift the indices of the
        // loop.
        anyGone |= !component;
    }
    if (anyGone) std::erase(components, nullptr);
}

void Lifecycle::RunStartSteps() {
    while (!awaitingStart.empty()) {
        for (const auto& component : std::exchange(awaitingStart, {})) {
            // One that is switched off is dropped from the queue, and Refresh queues it again when
            // it next goes live.
            if (!component || !component->live || component->doomed || component->Object().IsDoomed()) continue;
            if (!std::exchange(component->started, true)) Run(*component, &Component::StartStep);
        }
    }
}

void Lifecycle::RunFixedSteps() {
    // Time left over is carried to the next frame: if the fixed step were 0.02 s, a first frame of
    // 0.05 s would run two and keep 0.01 s.
    for (unsteppedTime += Time::DeltaTime(); unsteppedTime >= Time::FIXED_DELTA_TIME;) {
        unsteppedTime -= Time::FIXED_DELTA_TIME;
        RunAll(withFixedStep, &Component::FixedStep);
    }
}

void Lifecycle::HandlePause(bool paused) {
    for (const auto& component : Scenes::Get().FindComponents<Component>()) {
        if (!component->created) continue;
        // Guarded here rather than through Run, which only takes steps without an argument.
        Engine::Guard([&] { component->PauseStep(paused); }, [&] { return component->Describe(); });
    }
}

void Lifecycle::HandleQuit() {
    for (const auto& component : Scenes::Get().FindComponents<Component>()) {
        if (component->created) Run(*component, &Component::QuitStep);
    }
}
