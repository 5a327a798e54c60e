#pragma once

#include "engine/core/callback.h"
#include "engine/scene/routine.h"

/// Lets a routine wait for a callback. It is a local of that routine; once it is gone, the callback does nothing.
///
///     RoutineSignal loaded;
///     data->LoadWorld(id, loaded.Raiser());
///     co_await loaded.Raised();
class RoutineSignal : public Tracked {
public:
    Action Raiser() { return {this, &RoutineSignal::Raise}; }
    void Raise() { raised = true; }

    WaitUntil Raised() const {
        return WaitUntil([this] { return raised; });
    }

private:
    bool raised = false;
};
