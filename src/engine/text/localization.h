#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/event.h"

/// The current language and its translation table; one to an engine, in `Engine::Local<Localization>()`.
class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;
    /// Gives a language's table, or an empty one for a code it does not know.
    using Source = std::function<Table(const std::string& languageCode)>;

    /// Also the language whose text stands in for a key that the current one lacks.
    static constexpr const char* DEFAULT_LANGUAGE_CODE = "en";

    void SetSource(Source newSource);

    const std::string& CurrentLanguageCode() const { return languageCode; }
    void SetCurrentLanguageCode(const std::string& code);

    std::optional<std::string> TryTranslate(const std::string& key);
    /// A key with no translation shows as itself.
    std::string Translate(const std::string& key) { return TryTranslate(key).value_or(key); }

    Event<> OnLanguageChanged;

private:
    const Table& TableOf(const std::string& code);

    Source source;
    std::string languageCode = DEFAULT_LANGUAGE_CODE;
    std::unordered_map<std::string, Table> tables;
};
