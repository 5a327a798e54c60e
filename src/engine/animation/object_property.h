#pragma once

#include <vector>

#include "engine/animation/animator_data.h"
#include "engine/core/ref.h"

class SceneObject;

/// One property of the object at a path, whichever kind of component keeps it. While an animator holds it, it
/// remembers the value to go back to.
class ObjectProperty {
public:
    /// Both must outlive it.
    ObjectProperty(const AnimatorData::Channel& channel, const std::vector<SpritePtr>& sprites);

    /// False while there is no object at the path.
    bool Hold(SceneObject& root);
    void Show(KeyValue value);
    void Release();

    KeyValue Rest() const { return rest; }
    KeyValue Shown() const { return shown; }

private:
    KeyValue Read() const;
    void Write(KeyValue value, const SpritePtr& sprite) const;

    const AnimatorData::Channel& channel;
    const std::vector<SpritePtr>& sprites;
    /// None while it is not held.
    Ref<SceneObject> object;
    float unitsPerPixel = 1;
    KeyValue rest;
    SpritePtr restSprite;
    KeyValue shown;
};
