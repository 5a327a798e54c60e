/*
 * Keeps a pair of bounds and answers questions about it, leaving the arithmetic to MathUtils and
 * Random. Only the two-argument constructor checks the order of the bounds; reading a record
 * replaces both without that check.
 */
#include "framework/util/float_range.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/json/json_value.h"
#include "framework/util/math_utils.h"

namespace Corvane::inline Core {

namespace {

constexpr auto MINIMUM_KEY = "min";
constexpr auto MAXIMUM_KEY = "max";

} // namespace

FloatRange::FloatRange(float minimum, float maximum) : minimum(minimum), maximum(maximum) {
    // Equal bounds pass and give a range of one value. A NaN on either side makes the comparison
    // false, so it throws as well.
    if (ValidateValues(minimum, maximum)) return;
    throw std::invalid_argument(
        Format("The new minimum value ({0}) must be smaller than the new maximum value ({1}) for this range.", minimum,
               maximum));
}

bool FloatRange::IsInRange(float value) const {
    return MathUtils::Between(value, minimum, maximum);
}

float FloatRange::ClampRange(float value) const {
    return MathUtils::Clamp(value, minimum, maximum);
}

float FloatRange::RandomValueInRange() const {
    return Random::Range(minimum, maximum);
}

KeyedRecord FloatRange::Serialize() const {
    return {{MINIMUM_KEY, minimum}, {MAXIMUM_KEY, maximum}};
}

void FloatRange::Deserialize(const KeyedRecord& record) {
    minimum = record.Get<float>(MINIMUM_KEY);
    maximum = record.Get<float>(MAXIMUM_KEY);
}

std::string FloatRange::ToString() const {
    return Format("Range\nMinimum: {0:#.00}\nMaximum: {1:#.00}", minimum, maximum);
}

} // namespace Corvane::inline Core
