#pragma once

#include "app/ui_kit/part.h"
#include "engine/text/text.h"

namespace kit {

/// The translation of a key, kept up through changes of language. With an empty key, code sets the text.
Part<Text> Label(Node parent, std::string key, const Font& font = STRONG);
/// A label in the font for running text.
Part<Text> Paragraph(Node parent, std::string key);
/// A text that code sets: a number, a name, a countdown.
Part<Text> Value(Node parent, std::string name, const Font& font = STRONG, std::string text = {});

/// The main text of a button, tab, ribbon, badge, pill or bar.
Part<Text> LabelOf(Node node);

} // namespace kit
