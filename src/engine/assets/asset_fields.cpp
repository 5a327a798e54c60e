/*
 * Reads vectors, colours and placements from asset records, with a default for a missing field and
 * an error for a malformed one.
 */
#include "engine/assets/asset_fields.h"

#include "engine/assets/asset_error.h"

Vec2 ReadVector(const KeyedRecord& record, std::string_view field, Vec2 fallback) {
    const JsonValue* value = record.Find(field);
    if (!value) return fallback;
    // A single number fills both axes: a "scale" of 2 reads as (2, 2).
    if (value->IsNumber()) return Vec2(value->As<float>());
    const auto numbers = record.Get<std::vector<float>>(field);
    if (numbers.size() != 2) throw AssetError("\"" + std::string(field) + "\" must be one number or two");
    return {numbers[0], numbers[1]};
}

Colour ReadColour(const std::string& text) {
    const auto colour = Colour::Parse(text);
    if (!colour) throw AssetError("\"" + text + "\" is not a colour");
    return *colour;
}

Colour ReadColour(const KeyedRecord& record) {
    return record.Contains("colour") ? ReadColour(record.Get<std::string>("colour")) : Colour::White();
}

Placement Placement::Read(const KeyedRecord& record) {
    // Scale needs a fallback of its own, as (1, 1) is what leaves the size unchanged.
    return {ReadVector(record, "at"), record.Get<float>("rotation"), ReadVector(record, "scale", {1, 1})};
}
