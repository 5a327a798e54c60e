/*
 * Flips a toggle and, when it goes on inside a group, switches the other members off before its
 * own events are raised.
 */
#include "engine/ui/controls/toggle.h"

#include <utility>

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    if (group) std::erase(group->members, this);
    group = newGroup;
    if (group) group->members.emplace_back(this);
}

void Toggle::Activate() {
    const bool mustStayOn = on && group && !group->allowSwitchOff;
    if (!mustStayOn) SetIsOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(on, value) == value) return;
    if (on && group) {
        // Loops over a copy, because listeners may regroup toggles meanwhile. The nested calls
        // pass false and so never reach this loop.
        for (const auto& other : std::vector(group->members)) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    OnLookChanged();
    if (notify) OnValueChanged(value);
}
