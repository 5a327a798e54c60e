/*
 * Turns calls on a component into changes of its flags and asks Lifecycle to carry out what
 * follows; it also keeps handles to the component's routines.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/running_routine.h"

std::string Component::Describe() const {
    return Format("{0} on {1}", TypeName(typeid(*this)), object->Path());
}

void Component::SetEnabled(bool enable) {
    // While there is no object yet, only the flag is stored.
    if (std::exchange(enabled, enable) != enable && object) Lifecycle::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    if (!std::exchange(doomed, true)) Lifecycle::Get().Condemn(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object->IsActiveInHierarchy()) return RunningRoutine::Start(*this, std::move(routine));
    if (!object->IsDoomed()) Log::Warning("{0} is switched off and cannot start a routine.", Describe());
    return {};
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Adopt(const RoutineHandle& routine) {
    // Finished routines are dropped whenever one is added, so that the list does not grow with all
    // that ever ran.
    std::erase_if(routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    routines.push_back(routine);
}
