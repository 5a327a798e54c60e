/*
 * Edits a line of UTF-8 text held as bytes, with a caret that is a byte offset into it. Typing,
 * deleting and setting the text all pass through `Replace`, which moves the caret, redraws the
 * label and reports a real change. Editing starts with a tap and ends in `HandleFocusLost`; the
 * keys that finish it just give up the focus.
 */
#include "engine/ui/controls/input_field.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

InputField::InputField(Ref<Text> label, Ref<SceneObject> placeholder, Content content)
    : label(label), placeholder(placeholder), content(content) {}

void InputField::SetText(std::string newText) {
    Replace(0, text.size(), newText);
}

void InputField::Activate() {
    Input::Get().SetFocus(this);
    editing = true;
    caret = text.size();
    Show();
}

void InputField::HandleText(std::string_view typed) {
    std::string accepted;
    for (const char character : typed) {
        // A minus is taken only as the very first character, so typing "-5" before "12" gives
        // "-512", while a second minus is dropped.
        const bool sign = character == '-' && caret == 0 && accepted.empty();
        if (Accepts(character) || (sign && !text.starts_with('-'))) accepted += character;
    }
    Replace(caret, caret, accepted);
}

void InputField::HandleKey(Key key) {
    switch (key) {
        // At the start of the text this replaces nothing with nothing, and so raises no event.
        case Key::Backspace: return Replace(Previous(), caret, "");
        case Key::Delete: return Replace(caret, Next(), "");
        case Key::Enter:
        case Key::Escape: return Input::Get().SetFocus(nullptr);
        case Key::Left: caret = Previous(); break;
        case Key::Right: caret = Next(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = text.size(); break;
    }
    Show();
}

void InputField::HandleFocusLost() {
    editing = false;
    Show();
    OnEndEdit(std::string(text));
}

void InputField::DisableStep() {
    Selectable::DisableStep();
    if (editing) Input::Get().SetFocus(nullptr);
}

bool InputField::Accepts(char character) const {
    // Bytes of longer UTF-8 characters are above 127. The cast keeps them from counting as
    // negative where `char` is signed.
    if (content == Content::Any) return static_cast<unsigned char>(character) >= ' ';
    const bool beforeSign = caret == 0 && text.starts_with('-');
    return character >= '0' && character <= '9' && !beforeSign;
}

// Steps through whole characters from the start, as decoding only runs forwards. In "aé" with the
// caret at 3 the last start is 1, so Backspace removes both bytes of the "é".
size_t InputField::Previous() const {
    size_t start = 0;
    for (size_t position = 0; position < caret; DecodeUtf8(text, position)) start = position;
    return start;
}

size_t InputField::Next() const {
    size_t position = caret;
    if (position < text.size()) DecodeUtf8(text, position);
    return position;
}

void InputField::Replace(size_t from, size_t to, std::string_view with) {
    const std::string before = text;
    text.replace(from, to - from, with);
    caret = from + with.size();
    Show();
    // Listeners get a copy, which stays the same even if one of them sets the text again.
    if (text != before) OnValueChanged(std::string(text));
}

void InputField::Show() {
    label->SetText(editing ? std::string(text).insert(caret, "|") : text);
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}
