/*
 * Stacks a plate, an icon at 64 percent of the sign's size and a slash. A rule type other than
 * burn or walkout gets the trash icon.
 */
#include "kitchen/hud/restriction_icon.h"

#include "app/ui_kit/pictures.h"
#include "content/rules/level_rule.h"

kit::Node BuildRestrictionIcon(kit::Node parent, std::string_view ruleType, float size) {
    const char* icon = ruleType == RuleTypes::BURN ? "Burnt" : ruleType == RuleTypes::WALKOUT ? "Walkout" : "Trash";
    const kit::Node sign = kit::Picture(parent, "No " + std::string(ruleType), "atlas_hud/Sign_Plate").Size(size, size);
    kit::Icon(sign, icon, size * 0.64f).CentredAt(kit::CENTRE);
    kit::Picture(sign, "Slash", "atlas_hud/Sign_Slash").Fill();
    return sign;
}
