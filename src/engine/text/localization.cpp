/*
 * Looks a key up in the current language's table, then in the default's. Tables are fetched from
 * the source on first use and kept, even empty ones, until the source changes.
 */
#include "engine/text/localization.h"

void Localization::SetSource(Source newSource) {
    source = std::move(newSource);
    // Must come before the event, whose listeners may translate at once and would get the old
    // tables.
    tables.clear();
    OnLanguageChanged();
}

void Localization::SetCurrentLanguageCode(const std::string& code) {
    if (code == languageCode) return;
    languageCode = code;
    OnLanguageChanged();
}

std::optional<std::string> Localization::TryTranslate(const std::string& key) {
    for (const std::string& code : {languageCode, std::string(DEFAULT_LANGUAGE_CODE)}) {
        const Table& table = TableOf(code);
        if (const auto found = table.find(key); found != table.end()) return found->second;
    }
    return std::nullopt;
}

const Localization::Table& Localization::TableOf(const std::string& code) {
    if (const auto found = tables.find(code); found != tables.end()) return found->second;
    return tables[code] = source ? source(code) : Table{};
}
