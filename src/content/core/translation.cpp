/*
 * Looks up text and number symbols for the current language, with the DataManager as the source of
 * both. Translate returns the key itself on a miss, and Symbol relies on that to notice a missing
 * number symbol. TranslateNumber fetches the symbols again on each call, so nothing is cached
 * here.
 */
#include "content/core/translation.h"

#include "app/pn_constants.h"
#include "engine/core/format.h"
#include "framework/core/service_locator.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr auto DECIMAL_MARK_LOCKEY = "Number_Decimal";
constexpr auto GROUP_MARK_LOCKEY = "Number_Group";
constexpr auto PERCENT_SIGN_LOCKEY = "Number_Percent";

/// A language without the key keeps the default symbol, never shows the key.
std::string Symbol(const std::string& key, std::string fallback) {
    std::string symbol = Translate(key);
    // If "Number_Decimal" comes back as "Number_Decimal", there was no entry, so the fallback is
    // used.
    return symbol == key ? fallback : symbol;
}

} // namespace

std::string Translate(const std::string& key) {
    return ServiceLocator::Get<DataManager>()->GetTranslation(key, "");
}

std::string TranslateOrWarn(const std::string& key, std::string_view warningFormat, const std::string& ownerID) {
    return ServiceLocator::Get<DataManager>()->GetTranslation(key, Format(warningFormat, key, ownerID));
}

std::string TranslateTip(const std::string& key) {
    // An empty key skips the lookup and leaves the tip's slot blank.
    return Format(Translate(PNConstants::TIP_FORMATTER_KEY), key.empty() ? "" : Translate(key));
}

NumberSymbols LanguageNumberSymbols() {
    const NumberSymbols standard;
    return {.decimal = Symbol(DECIMAL_MARK_LOCKEY, standard.decimal),
            .group = Symbol(GROUP_MARK_LOCKEY, standard.group),
            .percent = Symbol(PERCENT_SIGN_LOCKEY, standard.percent)};
}

std::string TranslateNumber(const FormatArgument& number, std::string_view style) {
    return FormatNumber(number, style, LanguageNumberSymbols());
}
