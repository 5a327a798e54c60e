#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/language/language_data.h"
#include "content/core/entity_map.h"
#include "framework/core/service_locator.h"

/// The language service: it knows the languages of data/languages.json and switches the translations between them.
/// The player's choice is kept by the data manager, not here.
class LanguageManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"LanguageManager"};
    static constexpr auto DEFAULT_LANGUAGE_CODE = "en-US";

    using Language = std::shared_ptr<LanguageData>;

    void Initialize();

    /// The device's language if the game is available in it, and else English.
    Language GetDefaultLanguage() const;
    Language GetCurrentLanguage() const;
    /// The default language first, then by id.
    std::vector<Language> GetAllAvailableLanguageData() const;

    /// Both log an error and give null for what the list lacks.
    Language GetLanguageByEntityID(const std::string& id) const;
    Language GetLanguageByLocaleCode(const std::string& code) const;

    /// Null changes nothing.
    void SetLanguage(const Language& language);
    void SetLanguageByEntityID(const std::string& id) { SetLanguage(GetLanguageByEntityID(id)); }
    /// For what is shown before the save has been read.
    void SetTemporaryLanguage() { SetLanguage(GetDefaultLanguage()); }

    static std::string GetCultureCodeFromSystemLanguage();

private:
    EntityMap<LanguageData> languageData;
    EntityMap<LanguageData> languageByLocaleCode;
};
