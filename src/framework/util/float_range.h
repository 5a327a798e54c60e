#pragma once

#include <string>

#include "framework/serialization/serializable.h"

namespace Corvane::inline Core {

/// A minimum and a maximum, both of which are in the range.
class FloatRange : public ISerializable {
public:
    FloatRange() = default;
    /// Throws `std::invalid_argument` when the minimum exceeds the maximum.
    FloatRange(float minimum, float maximum);

    static bool ValidateValues(float minimum, float maximum) { return minimum <= maximum; }

    float Minimum() const { return minimum; }
    float Maximum() const { return maximum; }
    float Range() const { return maximum - minimum; }

    bool IsInRange(float value) const;
    float ClampRange(float value) const;
    float RandomValueInRange() const;

    KeyedRecord Serialize() const override;
    /// Takes the bounds as they are, even in the wrong order.
    void Deserialize(const KeyedRecord& record) override;
    std::string ToString() const;

private:
    float minimum = 0;
    float maximum = 0;
};

} // namespace Corvane::inline Core
