/*
 * Builds the pieces a popup about a level is put together from: captioned rule cards, what goes on
 * them, and a shelf of power-up toggles. Each function adds its widgets under the node it is given
 * and returns handles for the caller to keep.
 */
#include "map/level_start/level_start_pieces.h"

#include "app/ui_kit/kit.h"
#include "content/rules/level_rule.h"
#include "kitchen/hud/restriction_icon.h"
#include "kitchen/power_ups/power_up_layouts.h"

namespace level_start {

kit::Node RuleCard(kit::Node row, std::string name, std::string captionKey) {
    // The heights are tight: padding of 14 and 26, a caption of 42 and a `RuleText` of 92 come to
    // 174 of the 176.
    const kit::Node card =
        kit::Card(row, std::move(name)).Size(200, 176).Grow().AsColumn({.spacing = 0, .padding = {16, 14, 16, 26}});
    kit::Label(card, std::move(captionKey), kit::CAPTION).Named("Caption").Height(42);
    return card;
}

Ref<Text> RuleText(kit::Node card) {
    return kit::Value(card, "Rules", kit::HEADING.Sized(60)).Height(92);
}

RestrictionIcons RestrictionSigns(kit::Node parent) {
    const kit::Node row = kit::Row(parent, "Restrictions", {.spacing = 4});
    const float size = 92;
    return {.noBurnIcon = BuildRestrictionIcon(row, RuleTypes::BURN, size),
            .noLeaveIcon = BuildRestrictionIcon(row, RuleTypes::WALKOUT, size),
            .noTrashIcon = BuildRestrictionIcon(row, RuleTypes::TRASH, size)};
}

PowerUpShelf PowerUps(kit::Node parent, size_t count) {
    PowerUpShelf shelf{.root = kit::Well(parent, "PowerUps").Height(228).AsRow({.padding = {16, 30, 16, 14}}),
                       .toggles = {}};
    // Names count from 1 while `toggles` is indexed from 0, so "PowerUp1" is `toggles[0]`.
    for (size_t i = 1; i <= count; ++i) {
        shelf.toggles.push_back(BuildPowerUpToggle(shelf.root, "PowerUp" + std::to_string(i)));
    }
    return shelf;
}

} // namespace level_start
