#pragma once

#include <vector>

#include "engine/ui/controls/selectable.h"

class ToggleGroup;

/// A control that a tap switches on and off.
class Toggle : public Selectable {
public:
    explicit Toggle(bool on = false) : on(on) {}

    bool IsOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    /// Neither this toggle nor the others of its group raise `OnValueChanged`.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(Ref<ToggleGroup> newGroup);

    Event<bool> OnValueChanged;

protected:
    void Activate() override;

private:
    void Set(bool value, bool notify);

    bool on;
    Ref<ToggleGroup> group;
};

/// Toggles of which at most one is on. A tap on that one leaves it on, unless the group allows switching off.
class ToggleGroup : public Component {
public:
    explicit ToggleGroup(bool allowSwitchOff = false) : allowSwitchOff(allowSwitchOff) {}

private:
    friend class Toggle;

    bool allowSwitchOff;
    std::vector<Ref<Toggle>> members;
};
