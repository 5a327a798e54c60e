/*
 * Turns each co_await of a routine into an instruction to the RunningRoutine that is stepping it:
 * a wait to record, or an inner routine to put on its stack. The Pause returned then suspends the
 * coroutine, and RunningRoutine::Resume decides when it goes on. A handle holds a weak pointer, so
 * it may outlive its routine and then reports it as not running.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/running_routine.h"

using Pause = Routine::promise_type::Pause;

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->Stop();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

Pause Routine::promise_type::await_transform(WaitForNextFrame) {
    running->Await({});
    return {false, *this};
}

Pause Routine::promise_type::await_transform(WaitForEndOfFrame) {
    running->Await({.atEndOfFrame = true});
    return {false, *this};
}

// The due time is fixed at the co_await: 2 seconds awaited at 10 fall due at 12.
Pause Routine::promise_type::await_transform(WaitForSeconds wait) {
    running->Await({.condition = [due = Time::SinceStart() + wait.seconds] { return Time::SinceStart() >= due; }});
    return {false, *this};
}

Pause Routine::promise_type::await_transform(WaitForRealSeconds wait) {
    const double due = Time::UnscaledSinceStart() + wait.seconds;
    running->Await({.condition = [due] { return Time::UnscaledSinceStart() >= due; }});
    return {false, *this};
}

Pause Routine::promise_type::await_transform(WaitUntil wait) {
    // A routine that has stopped itself must halt here even if it need not wait.
    if (!running->HasEnded() && wait.condition()) return {true, *this};
    running->Await({.condition = std::move(wait.condition)});
    return {false, *this};
}

Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(WaitUntil([other] { return !other.IsRunning(); }));
}

// Enter records no wait, so the loop in Resume goes straight on with the inner routine, in the
// same frame.
Pause Routine::promise_type::await_transform(Routine inner) {
    running->Enter(std::move(inner));
    return {false, *this};
}
