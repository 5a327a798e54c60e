/*
 * Wraps the UI kit's controls in a common look for the debug widgets. Card gives the column that
 * holds a widget's controls, ButtonRow a row inside it, and Action a button for that row.
 */
#include "debug/widgets/debug_card.h"

namespace debug_ui {

namespace {

// Shared by the row and its buttons, so that they stay equally tall.
constexpr float BUTTON_HEIGHT = 88;

} // namespace

kit::Node Card(kit::Node parent, std::string name, std::string title) {
    const kit::Node card = kit::Card(parent, std::move(name)).AsColumn({.spacing = 12, .padding = {24, 18, 24, 26}});
    kit::Label(card, std::move(title), kit::HEADING.Left()).Height(56);
    kit::Divider(card);
    return card;
}

kit::Node ButtonRow(kit::Node parent, std::string name) {
    return kit::Row(parent, std::move(name), {.spacing = 12}).Height(BUTTON_HEIGHT);
}

kit::Part<Button> Action(kit::Node row, const std::string& label, kit::Tone tone) {
    return kit::Button(row, "Button - " + label, label, tone).Height(BUTTON_HEIGHT).Grow();
}

kit::Part<Text> Readout(kit::Node parent, std::string name, float height) {
    return kit::Value(parent, std::move(name), kit::STRONG.Left()).Height(height);
}

} // namespace debug_ui
