#pragma once

#include "framework/text/plural_formatter.h"

namespace Corvane::inline Texts {

/// A plural text whose two forms are localization keys.
class PNPluralFormatter : public PluralFormatter {
public:
    using PluralFormatter::PluralFormatter;

protected:
    std::string FormatterFor(bool singular) const override;
};

} // namespace Corvane::inline Texts
