#pragma once

#include <string>

#include "debug/debug_widget.h"

/// Uses a power-up or candy in the running level, after adding one to the inventory to pay for it.
class PowerUpDebugWidget : public DebugWidget {
public:
    PowerUpDebugWidget() : DebugWidget(WidgetType::Gameplay) {}

    /// Does nothing without a kitchen.
    void HandleUsePowerUpButton(const std::string& powerUpID);
};
