#pragma once

#include "app/ui_kit/part.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace kit {

/// A banner with a title on it, which `LabelOf` reaches. About 190 pixels of its width go to its tails.
Part<Image> Ribbon(Node parent, std::string key, float width, Tone tone = Tone::Danger);

struct DialogOptions {
    /// A key; empty when code sets the title.
    std::string title = {};
    float width = 900;
    /// With 0 it fits its content. Otherwise the body takes the spare height, for a child that grows.
    float height = 0;
    Tone tone = Tone::Danger;
    bool closeButton = false;
};

struct DialogParts {
    Node panel;
    Part<Text> title;
    /// A column.
    Node body;
    /// A row along the bottom. The main button goes last.
    Node buttons;
    /// None unless asked for. It does nothing until it is bound, for instance by `ClosesPopup`.
    Part<::Button> close;
};

/// A paper panel under a title ribbon, in the middle of a popup's root. It is named "Panel", which is what the popup's
/// animator springs, and shrinks if it would not fit the screen.
DialogParts Dialog(Node root, const DialogOptions& options);

struct PageOptions {
    std::string title = {};
    /// Danger, Teal or Premium: the colour of the awning. The wall follows.
    Tone tone = Tone::Danger;
};

struct PageParts {
    Part<Text> title;
    /// A row at the top left, for balances.
    Node header;
    /// The area below the awning, with no layout of its own: 1800 by 860 on every screen. It is named "Panel".
    Node body;
    Part<::Button> close;
};

/// A popup that takes the whole screen, such as a shop: wallpaper under an awning, a title and a close button.
PageParts Page(Node root, const PageOptions& options);

} // namespace kit
