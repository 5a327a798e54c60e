#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Component;

/// A started routine, with the routines that it is awaiting stacked on top of it. The engine keeps it until it ends.
class RunningRoutine {
public:
    struct Wait {
        std::function<bool()> condition;
        bool atEndOfFrame = false;
    };

    /// Takes the first step at once.
    static RoutineHandle Start(Component& owner, Routine routine);

    explicit RunningRoutine(Component& owner);

    bool HasEnded() const { return ended; }
    void Stop();
    void StepIfDue(bool atEndOfFrame);

    // For the routine's own co_awaits.
    void Await(Wait next);
    void Enter(Routine inner);

private:
    void Step();
    void Resume();
    bool DropOrphans();
    void Unwind(size_t depth);

    Ref<Component> owner;
    std::vector<Routine> stack;
    std::optional<Wait> wait;
    int64_t waitingSince = 0;
    bool stepping = false;
    bool ended = false;
};
