/*
 * Builds texts in layers: `Value` makes a box with a `Text` that fits its content, `Label` adds
 * the translation to that, and `Paragraph` is a `Label` under another name and font.
 */
#include "app/ui_kit/labels.h"

#include "engine/text/localized_text.h"

namespace kit {

Part<Text> Label(Node parent, std::string key, const Font& font) {
    const Part<Text> text = Value(parent, "Label", font);
    if (!key.empty()) text.Object().AddComponent<LocalizedText>(text, std::move(key));
    return text;
}

Part<Text> Paragraph(Node parent, std::string key) {
    return Label(parent, std::move(key), BODY).Named("Paragraph");
}

Part<Text> Value(Node parent, std::string name, const Font& font, std::string text) {
    const Node box = Box(parent, std::move(name));
    const Ref<Text> value = box->AddComponent<Text>(std::move(text), font.style, font.colour);
    placement::FitToContent(*box);
    return value;
}

// Goes by the object name "Label", so a paragraph or a renamed label is not found. Hidden texts
// count, the first match wins, and without one the result is empty.
Part<Text> LabelOf(Node node) {
    for (const auto& text : node->GetComponentsInChildren<Text>(Inactive::Include)) {
        if (text->Object().Name() == "Label") return text;
    }
    return {};
}

} // namespace kit
