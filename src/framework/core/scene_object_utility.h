#pragma once

#include "engine/scene/template.h"

/// Puts objects under a parent with a known placement.
namespace Corvane::inline Core::SceneObjectUtility {

inline constexpr Vec2 DEFAULT_POSITION{0, 0};
inline constexpr float DEFAULT_ROTATION = 0;
inline constexpr Vec2 DEFAULT_SCALE{1, 1};

struct Placement {
    Vec2 localPosition = DEFAULT_POSITION;
    /// Degrees in the world, whichever way the parent is turned.
    float rotation = DEFAULT_ROTATION;
    Vec2 localScale = DEFAULT_SCALE;
};

void SetParent(Ref<SceneObject> child, Ref<SceneObject> parent, const Placement& placement = {});
void SetParent(Ref<Component> child, Ref<SceneObject> parent, const Placement& placement = {});

/// Without a parent the copy stays where its builder put it.
template <class T>
Ref<T> Instantiate(const Template<T>& source, Ref<SceneObject> parent = {}, const Placement& placement = {}) {
    const Ref<T> clone = source.Instantiate(parent);
    if (clone && parent) SetParent(clone, parent, placement);
    return clone;
}

} // namespace Corvane::inline Core::SceneObjectUtility
