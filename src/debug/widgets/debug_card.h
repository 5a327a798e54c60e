#pragma once

#include <string>

#include "app/ui_kit/kit.h"

/// The pieces that every card of the development panels is made of. These tools speak English only: their texts are
/// shown as they stand, since a key with no translation shows as itself.
namespace debug_ui {

/// A paper card with a heading, and a column below it for the widget's controls.
kit::Node Card(kit::Node parent, std::string name, std::string title);
/// A row of buttons that share its width.
kit::Node ButtonRow(kit::Node parent, std::string name = "Buttons");
/// Named "Button - <label>".
kit::Part<Button> Action(kit::Node row, const std::string& label, kit::Tone tone = kit::Tone::Teal);
/// A line that code fills, such as a count.
kit::Part<Text> Readout(kit::Node parent, std::string name, float height = 48);

} // namespace debug_ui
