#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/image.h"

/// The showcase's own few building blocks: it must not depend on the game's kit, which is built on what it checks.
namespace showcase {

inline constexpr Colour INK = Colour::Hex(0x4a2a22);
inline constexpr TextStyle OUTLINED{.size = 36, .outlineWidth = 5};

/// A child with a rectangle of that size, in the middle of its parent.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size);
Ref<Image> AddImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 size);
Ref<Text> AddText(SceneObject& parent, std::string text, Vec2 size, TextStyle style = OUTLINED, Colour colour = {});
/// A row that lines its children up.
SceneObject& AddRow(SceneObject& parent, float height);
/// A column on paper, at the left (0) or the right (1) of the canvas.
SceneObject& AddPanel(SceneObject& canvas, std::string name, float side);

} // namespace showcase
