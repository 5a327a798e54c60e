#pragma once

#include <string>

#include "engine/input/keyboard.h"
#include "engine/ui/controls/selectable.h"

class Text;

/// One line of text that the player types after tapping it. Enter, Escape or a tap elsewhere ends the editing.
class InputField : public Selectable, public KeyHandler {
public:
    enum class Content { Any, Integer };

    /// `placeholder`, which may be none, shows while the field is empty and not being edited.
    explicit InputField(Ref<Text> label, Ref<SceneObject> placeholder = {}, Content content = Content::Any);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    bool IsEditing() const { return editing; }

    void HandleText(std::string_view typed) override;
    void HandleKey(Key key) override;
    void HandleFocusLost() override;
    void DisableStep() override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

protected:
    void Activate() override;

private:
    bool Accepts(char character) const;
    size_t Previous() const;
    size_t Next() const;
    void Replace(size_t from, size_t to, std::string_view with);
    void Show();

    Ref<Text> label;
    Ref<SceneObject> placeholder;
    Content content;
    std::string text;
    size_t caret = 0;
    bool editing = false;
};
