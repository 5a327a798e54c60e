#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace Corvane::inline UI {

/// A control that tells a tap from a long press, in real time. A press that becomes a long one does not also click.
template <class Control>
class PressAndHold : public Control {
public:
    static constexpr float LONG_PRESS_THRESHOLD = 0.5f;

    using Control::Control;

    Event<> OnLongPress;
    float minHoldTime = LONG_PRESS_THRESHOLD;

    void HandlePointerDown(const PointerEvent& event) override {
        Control::HandlePointerDown(event);
        heldLong = false;
        currentPressWait.Stop();
        currentPressWait = this->StartRoutine(WaitForLongPress());
    }

    void HandlePointerUp(const PointerEvent& event) override {
        Control::HandlePointerUp(event);
        currentPressWait.Stop();
    }

    void HandlePointerExit(const PointerEvent& event) override {
        Control::HandlePointerExit(event);
        currentPressWait.Stop();
    }

    void HandlePointerClick(const PointerEvent& event) override {
        if (!heldLong) Control::HandlePointerClick(event);
    }

private:
    Routine WaitForLongPress() {
        co_await WaitForRealSeconds(minHoldTime);
        heldLong = true;
        OnLongPress();
    }

    RoutineHandle currentPressWait;
    bool heldLong = false;
};

using PressAndHoldButton = PressAndHold<Button>;
using PressAndHoldToggle = PressAndHold<Toggle>;

} // namespace Corvane::inline UI
