/*
 * Translates a plural text: the base class supplies the key for the singular or plural form, and
 * the DataManager is asked for its translation. A warning worded for that form is formatted and
 * passed along on every call, so the DataManager service must be registered before any text is
 * formatted.
 */
#include "app/language/pn_plural_formatter.h"

#include "framework/core/service_locator.h"
#include "progression/data_manager.h"

namespace Corvane::inline Texts {

namespace {

constexpr auto SINGLUAR_LOCKEY_MISSING_TRANSLATION_FORMATTER_KEY =
    "Unable to find a localization key {0} for the singular translation of {1}";
constexpr auto PLURAL_LOCKEY_MISSING_TRANSLATION_FORMATTER_KEY =
    "Unable to find a localization key {0} for the plural translation of {1}";

} // namespace

std::string PNPluralFormatter::FormatterFor(bool singular) const {
    std::string key = PluralFormatter::FormatterFor(singular);
    auto warning =
        singular ? SINGLUAR_LOCKEY_MISSING_TRANSLATION_FORMATTER_KEY : PLURAL_LOCKEY_MISSING_TRANSLATION_FORMATTER_KEY;
    return ServiceLocator::Get<DataManager>()->GetTranslation(key, Format(warning, singularFormatter, key));
}

} // namespace Corvane::inline Texts
