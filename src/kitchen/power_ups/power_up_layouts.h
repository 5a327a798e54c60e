#pragma once

#include "app/ui_kit/part.h"
#include "kitchen/power_ups/power_up_display.h"
#include "kitchen/power_ups/power_up_toggle.h"
#include "kitchen/power_ups/powerup_panel.h"

/// A round token of 168 pixels with a count. A long press shows its tooltip; its banner stands 30 pixels above it.
kit::Part<AnimatedPowerUpToggle> BuildPowerUpToggle(kit::Node parent, std::string name);
/// The same over its power-up's name.
kit::Part<PauseMenuPowerUpToggle> BuildPauseMenuPowerUpToggle(kit::Node parent, std::string name);
/// A power-up's picture in a glow of its colour.
kit::Part<IconPowerUpDisplay> BuildPowerUpPicture(kit::Node parent, std::string name, float size);
/// Fills its parent, and shows nothing until it is opened. It takes no taps beside its panel.
kit::Part<PowerupPanel> BuildPowerupPanel(kit::Node parent);
