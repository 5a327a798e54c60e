#pragma once

#include <string>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/core/colour.h"
#include "engine/scene/pose.h"

class KeyedRecord;

/// What a track changes. The files use these names.
enum class Property {
    // Of a pose
    Position,
    X,
    Y,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    // Of an object or a skeleton's slot
    Alpha,
    Colour,
    // Of an object
    Sprite,
    Active,
    Emit,
    Fill,
    // Of a slot
    Show,
    Order,
};

inline bool IsPoseProperty(Property property) {
    return property < Property::Alpha;
}

/// Whether it jumps from one value to the next.
bool IsStepped(Property property);
/// The value of a pose property, an alpha or a tint that changes nothing.
KeyValue NeutralValue(Property property);
void SetPoseProperty(Pose& pose, Property property, KeyValue value);

inline Colour ToColour(KeyValue value) {
    return {value.x, value.y, value.z, value.w};
}

inline KeyValue ToKeyValue(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

/// The keys of one property of one thing.
struct Track {
    /// A child's path, or the name of a bone or a slot.
    std::string targetName;
    Property property = Property::X;
    Keys keys;
    /// The owner's own number for what the track changes.
    size_t target = 0;
};

/// Tracks that play together: a state of an animator, or an animation of a skeleton.
struct Clip {
    /// Reads the record's tracks and "length", which is otherwise the last key's time or `leastLength`. `readName`
    /// turns the name of a sprite or a picture into its index.
    static Clip Read(const KeyedRecord& record, const Keys::ValueReader& readName, float leastLength = 0);

    /// Where in the clip it is after playing for so long.
    float TimeAfter(double seconds, bool loop) const;

    std::vector<Track> tracks;
    float length = 0;
};
