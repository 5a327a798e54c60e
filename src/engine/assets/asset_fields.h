#pragma once

#include <string>
#include <string_view>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/json/json_value.h"

// Readers for the values that the asset formats share. All throw for a value of the wrong form.

/// From [x, y], or from one number that stands for both.
Vec2 ReadVector(const KeyedRecord& record, std::string_view field, Vec2 fallback = {});
Colour ReadColour(const std::string& text);
/// The field "colour"; white without it.
Colour ReadColour(const KeyedRecord& record);

/// The fields "at", "rotation" and "scale".
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    static Placement Read(const KeyedRecord& record);
};
