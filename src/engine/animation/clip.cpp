/*
 * Reads clips and keeps the rules for what each property's values mean. `Clip::Read` takes each
 * field with a dot in its name for a track, and the property after the dot decides how `Keys`
 * reads the values. The tracks' `target` is left for the clip's owner to fill in.
 */
#include "engine/animation/clip.h"

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_fields.h"

namespace {

// "true" and "false" are here because `Keys::Read` writes a plain JSON value out as text first.
KeyValue ReadSwitch(const std::string& text) {
    if (text == "on" || text == "true") return KeyValue(1);
    if (text == "off" || text == "false") return KeyValue(0);
    throw AssetError("\"" + text + "\" is neither on nor off");
}

Keys::ValueReader ReaderFor(Property property, const Keys::ValueReader& readName) {
    switch (property) {
        case Property::Position:
        case Property::Scale: return Keys::ReadPair;
        case Property::Colour: return [](const std::string& text) { return ToKeyValue(ReadColour(text)); };
        case Property::Sprite:
        case Property::Show: return readName;
        case Property::Active:
        case Property::Emit: return ReadSwitch;
        default: return Keys::ReadNumber;
    }
}

Track ReadTrack(const std::string& field, const JsonValue& line, const Keys::ValueReader& readName) {
    // The last dot counts, so a target's name may have dots itself: "arm.left.x" is the `x` of
    // "arm.left".
    const size_t dot = field.rfind('.');
    const auto property = EnumFromName<Property>(field.substr(dot + 1));
    if (!property) throw AssetError("there is no such property");
    Track track{field.substr(0, dot), *property, Keys::Read(line, ReaderFor(*property, readName))};
    // Overrides any easing that the line gives.
    if (IsStepped(*property)) track.keys.MakeStepped();
    return track;
}

} // namespace

// Depends on the enum's order: all that follows `Colour` jumps, except `Fill`.
bool IsStepped(Property property) {
    return property > Property::Colour && property != Property::Fill;
}

KeyValue NeutralValue(Property property) {
    return KeyValue(property <= Property::Rotation ? 0.0f : 1.0f);
}

void SetPoseProperty(Pose& pose, Property property, KeyValue value) {
    switch (property) {
        case Property::Position: pose.offset = Vec2(value); break;
        case Property::X: pose.offset.x = value.x; break;
        case Property::Y: pose.offset.y = value.x; break;
        case Property::Rotation: pose.rotation = value.x; break;
        case Property::Scale: pose.scale = Vec2(value); break;
        case Property::ScaleX: pose.scale.x = value.x; break;
        case Property::ScaleY: pose.scale.y = value.x; break;
        default: break;
    }
}

// The length must be settled over all tracks before any key written `end` gets its time: with "0:0
// 0.5:1" in one track and "0:0 end:1" in another, that last key lands at 0.5.
Clip Clip::Read(const KeyedRecord& record, const Keys::ValueReader& readName, float leastLength) {
    Clip clip{.length = leastLength};
    for (const auto& [field, line] : record) {
        if (field.find('.') == field.npos) continue;
        clip.tracks.push_back(ReadingAt(field, [&] { return ReadTrack(field, line, readName); }));
        clip.length = std::max(clip.length, clip.tracks.back().keys.LastTime());
    }
    clip.length = record.Get("length", clip.length);
    if (clip.length < 0) throw AssetError("the length is negative");
    for (Track& track : clip.tracks) track.keys.SetLength(clip.length);
    return clip;
}

// A clip of length 1 is at 0.5 after 2.5 seconds if it loops, and at 1 if not. Without a length it
// stays at 0, as `fmod` by zero gives no number.
float Clip::TimeAfter(double seconds, bool loop) const {
    return static_cast<float>(loop && length > 0 ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}
