#pragma once

#include "engine/ui/controls/selectable.h"

/// A control that raises an event when the pointer is pressed and released on it.
class Button : public Selectable {
public:
    Event<> OnClick;

protected:
    void Activate() override { OnClick(); }
};
