/*
 * Steps started routines from two engine phases, one for ordinary waits and one for the end of the
 * frame. Each RunningRoutine keeps a stack of coroutines, in which the top one runs and those
 * below await it. A step resumes the top until a co_await records a wait, the stack runs empty or
 * the routine is stopped. Ended routines leave the scheduler after the round.
 */
#include "engine/scene/running_routine.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace {

/// Steps the started routines, in the order they were started.
struct RoutineScheduler : Tracked {
    RoutineScheduler() {
        Engine::On(Phase::Routines).Add(this, [this] { StepAll(false); });
        Engine::On(Phase::EndOfFrameRoutines).Add(this, [this] { StepAll(true); });
    }

    // Goes by index because a step can start a routine and so make the vector reallocate.
    void StepAll(bool atEndOfFrame) {
        // Routines started along the way have had their first step and wait for the next round.
        for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->StepIfDue(atEndOfFrame);
        std::erase_if(routines, [](const auto& routine) { return routine->HasEnded(); });
    }

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner);
    const RoutineHandle handle(running);
    Engine::Local<RoutineScheduler>().routines.push_back(running);
    owner.Adopt(handle);
    running->Enter(std::move(routine));
    running->Step();
    return handle;
}

RunningRoutine::RunningRoutine(Component& owner) : owner(owner) {}

// A coroutine must not be destroyed while it runs, so a stop from inside its step just sets the
// flag. Step calls this again once the coroutine has suspended.
void RunningRoutine::Stop() {
    ended = true;
    if (!stepping) Unwind(0);
}

void RunningRoutine::StepIfDue(bool atEndOfFrame) {
    if (ended || !wait || wait->atEndOfFrame != atEndOfFrame) return;
    // A wait begun in frame 7 is first looked at in frame 8, while an end-of-frame wait may end in
    // frame 7 itself.
    if (atEndOfFrame || Time::FrameCount() > waitingSince) Step();
}

void RunningRoutine::Await(Wait next) {
    wait = std::move(next);
    waitingSince = Time::FrameCount();
}

void RunningRoutine::Enter(Routine inner) {
    inner.frame.promise().running = this;
    stack.push_back(std::move(inner));
}

void RunningRoutine::Step() {
    stepping = true;
    Engine::Guard([this] { Resume(); },
                  [this] {
                      ended = true;
                      return "a routine of " + (owner ? owner->Describe() : "a destroyed object");
                  });
    stepping = false;
    if (ended || stack.empty()) Stop();
}

void RunningRoutine::Resume() {
    // Orphans go first, as the condition may use the object that is gone. Dropping them clears the
    // wait, and the routine below goes on at once.
    if (!DropOrphans() && wait && wait->condition && !wait->condition()) return;
    wait.reset();
    while (!ended && !wait && !stack.empty()) {
        const Routine::Frame frame = stack.back().frame;
        frame.resume();
        if (frame.done()) {
            // Copied before the pop destroys the promise. The awaiting routine below throws it
            // from its own co_await; with none left, or after a stop, it leaves through Step.
            const std::exception_ptr failure = frame.promise().failure;
            stack.pop_back();
            if (failure && (stack.empty() || ended)) std::rethrow_exception(failure);
            if (failure) stack.back().frame.promise().failure = failure;
        }
        DropOrphans();
    }
}

/// Ends the outermost routine whose object is gone, with all that it awaits.
bool RunningRoutine::DropOrphans() {
    for (size_t depth = 0; depth < stack.size(); ++depth) {
        const auto& subject = stack[depth].frame.promise().subject;
        if (!subject || subject->IsAlive()) continue;
        Unwind(depth);
        return true;
    }
    return false;
}

void RunningRoutine::Unwind(size_t depth) {
    wait.reset();
    while (stack.size() > depth) {
        // Off the stack first: the destructors of its locals may come back here.
        const Routine innermost = std::move(stack.back());
        stack.pop_back();
    }
}
