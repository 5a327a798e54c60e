#pragma once

#include <string_view>

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Mix into a component to take what is typed while it has the focus (`Input::SetFocus`).
class KeyHandler {
public:
    virtual void HandleText(std::string_view typed) = 0;
    virtual void HandleKey(Key key) = 0;
    virtual void HandleFocusLost() = 0;

protected:
    ~KeyHandler() = default;
};
