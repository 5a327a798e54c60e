#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

class Camera;

/// What lies under the pointer. Window points count from the top left, as the desktop and screenshots do; screen
/// points count from the bottom left.
namespace HitTest {

struct Hit {
    Ref<SceneObject> object;
    /// None on an overlay.
    Ref<Camera> camera;
};

struct Tappable {
    Ref<SceneObject> object;
    Vec2 windowPoint;
};

/// Converts either way.
Vec2 FlipY(Vec2 point);

/// The frontmost rectangle or collider.
Hit At(Vec2 screenPoint);
/// The object whose tap handlers would get a tap there.
Ref<SceneObject> TapTargetAt(Vec2 windowPoint);
/// A whole-pixel window point at which a tap really reaches the object, or the control that it is a part of. None
/// when it is covered, off the screen, locked or takes no taps.
std::optional<Vec2> FindTapPoint(SceneObject& object);
/// Every object that can be tapped now, in the order of the scenes' trees.
std::vector<Tappable> Tappables();

} // namespace HitTest
