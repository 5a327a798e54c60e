#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"

class Image;
class TextDisplay;

/// The small pieces that the displays over stations and seats are made of. Lengths are canvas pixels from the
/// parent's middle, and none of them takes taps.
namespace StationPieces {

/// A canvas that lies in the world.
Ref<SceneObject> Sheet(Ref<SceneObject> parent, std::string name);
Ref<SceneObject> Box(Ref<SceneObject> parent, std::string name, Vec2 position = Vec2(0), Vec2 size = Vec2(0));
/// A nine-slice sprite is stretched over the size, and any other is fitted into it. The name may be empty.
Ref<Image> Picture(Ref<SceneObject> parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size);
Ref<TextDisplay> Label(Ref<SceneObject> parent, std::string name, Vec2 position, Vec2 size, float fontSize,
                       Colour colour = {});

/// Keeps the object at `offset` from a point of its parent, from (0, 0), bottom left, to (1, 1).
void Pin(SceneObject& object, Vec2 anchor, Vec2 offset);
/// Makes the object cover its parent but for a margin.
void Cover(SceneObject& object, float margin = 0);

} // namespace StationPieces
