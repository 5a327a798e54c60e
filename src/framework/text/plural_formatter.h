/*
 * Puts an amount into the format text that suits it. GetStringForAmount tests the number with the
 * overload for its type, then asks FormatterFor, which derived classes can override, for the text.
 */
#pragma once

#include <concepts>
#include <string>

#include "engine/core/format.h"
#include "framework/serialization/serializable.h"
#include "framework/util/math_utils.h"

namespace Corvane::inline Texts {

/// Two format texts for an amount ("{0}"): one for when it is 1 or -1, and one for every other amount.
class PluralFormatter : public ISerializable {
public:
    // Needed by helpers that create an object first and then call Deserialize on it.
    PluralFormatter() = default;
    PluralFormatter(std::string singularFormatter, std::string pluralFormatter);

    template <class Number>
    std::string GetStringForAmount(Number amount) const {
        return Format(FormatterFor(IsOne(amount)), amount);
    }

    KeyedRecord Serialize() const final;
    void Deserialize(const KeyedRecord& record) final;

protected:
    virtual std::string FormatterFor(bool singular) const;

    std::string singularFormatter;
    std::string pluralFormatter;

private:
    static bool IsOne(std::signed_integral auto amount) { return amount == 1 || amount == -1; }
    // Computed fractions can miss 1 by a rounding error, so these two compare with a tolerance.
    static bool IsOne(float amount) { return MathUtils::Approximately(std::abs(amount), 1.0f); }
    static bool IsOne(double amount) { return MathUtils::Approximately(std::abs(amount), 1.0); }
};

} // namespace Corvane::inline Texts
