#pragma once

#include "app/ui_kit/part.h"
#include "map/level_start/level_rule_displays.h"

/// What the popups before a level and before a replay have in common.
namespace level_start {

/// A card for a row, with a caption over whatever is added to it.
kit::Node RuleCard(kit::Node row, std::string name, std::string captionKey);
/// The large line of icons and numbers on such a card.
Ref<Text> RuleText(kit::Node card);
/// The three signs in a row.
RestrictionIcons RestrictionSigns(kit::Node parent);

struct PowerUpShelf {
    kit::Node root;
    PowerUpToggleList toggles;
};

PowerUpShelf PowerUps(kit::Node parent, size_t count);

} // namespace level_start
