/*
 * Stores the two format texts under a key each and picks the one that fits an amount.
 */
#include "framework/text/plural_formatter.h"

#include "engine/json/json_value.h"

namespace Corvane::inline Texts {

namespace {

// Both keys are part of the stored data: after renaming one, existing records would give an empty
// text for it.
constexpr auto SINGLUAR_FORMATTER_KEY = "singular";
constexpr auto PLURAL_FORMATTER_KEY = "plural";

} // namespace

PluralFormatter::PluralFormatter(std::string singularFormatter, std::string pluralFormatter)
    : singularFormatter(std::move(singularFormatter)), pluralFormatter(std::move(pluralFormatter)) {}

KeyedRecord PluralFormatter::Serialize() const {
    return {{SINGLUAR_FORMATTER_KEY, singularFormatter}, {PLURAL_FORMATTER_KEY, pluralFormatter}};
}

void PluralFormatter::Deserialize(const KeyedRecord& record) {
    // An absent key empties the text; the earlier one is not kept.
    singularFormatter = record.Get<std::string>(SINGLUAR_FORMATTER_KEY);
    pluralFormatter = record.Get<std::string>(PLURAL_FORMATTER_KEY);
}

std::string PluralFormatter::FormatterFor(bool singular) const {
    return singular ? singularFormatter : pluralFormatter;
}

} // namespace Corvane::inline Texts
