/*
 * Loads the languages, chooses a default for the device and switches the translations. Initialize
 * must run first: it fills one map by id and another by locale code, both pointing to the same
 * objects. The current language is not stored here but looked up from the code that Localization
 * holds.
 */
#include "app/language/language_manager.h"

#include <algorithm>

#include "app/shipped_data.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"

namespace {

constexpr auto LANGUAGES_FILE = "languages.json";
constexpr auto LANGUAGE_DATA_KEY = "languageData";

// English has no entry, so it falls through to DEFAULT_LANGUAGE_CODE, as does any device language
// not listed.
constexpr std::pair<std::string_view, const char*> CULTURE_CODES[] = {
    {"ar", "ar-AE"}, {"de", "de-DE"}, {"es", "es-ES"}, {"fr", "fr-FR"}, {"it", "it-IT"}, {"ja", "ja-JP"},
    {"ko", "ko-KR"}, {"pt", "pt-BR"}, {"ru", "ru-RU"}, {"tr", "tr-TR"}, {"zh", "zh-CN"}, {"zh-Hans", "zh-Hans"},
};

} // namespace

void LanguageManager::Initialize() {
    ReadShippedData(LANGUAGES_FILE, [this](const KeyedRecord& languages) {
        languageData = DeserializeEntityDataMap<LanguageData>(languages, LANGUAGE_DATA_KEY);
    });
    // If two languages share a locale code, the later one takes the entry.
    for (const auto& [id, language] : languageData) languageByLocaleCode[language->LocaleCode()] = language;
    // Needs the filled map, since the default is looked up in it. If not even the fallback is
    // listed, no language is marked.
    if (const Language system = GetDefaultLanguage()) system->SetIsSystemLanguage(true);
}

std::string LanguageManager::GetCultureCodeFromSystemLanguage() {
    for (const auto& [deviceLanguage, cultureCode] : CULTURE_CODES) {
        if (deviceLanguage == Application::SystemLanguage()) return cultureCode;
    }
    return DEFAULT_LANGUAGE_CODE;
}

LanguageManager::Language LanguageManager::GetDefaultLanguage() const {
    const Language device = GetLanguageByEntityID(GetCultureCodeFromSystemLanguage());
    // A device set to "pt" asks for "pt-BR"; if that is not listed or not available, the result is
    // "en-US", whose own availability is not checked.
    return device && device->IsAvailable() ? device : GetLanguageByEntityID(DEFAULT_LANGUAGE_CODE);
}

LanguageManager::Language LanguageManager::GetCurrentLanguage() const {
    return GetLanguageByLocaleCode(Engine::Local<Localization>().CurrentLanguageCode());
}

std::vector<LanguageManager::Language> LanguageManager::GetAllAvailableLanguageData() const {
    auto available = EntitiesOf(languageData, [](const LanguageData& language) { return language.IsAvailable(); });
    // The comparison with 0 is strict, as the sort requires: two equal languages give false both
    // ways round.
    std::ranges::sort(available, [](const Language& a, const Language& b) { return a->CompareTo(*b) < 0; });
    return available;
}

LanguageManager::Language LanguageManager::GetLanguageByEntityID(const std::string& id) const {
    return FindEntity(id, languageData);
}

LanguageManager::Language LanguageManager::GetLanguageByLocaleCode(const std::string& code) const {
    const Language language = ValueOr(languageByLocaleCode, code);
    if (!language) Log::Error("There is no valid language with the locale code: {0}", code);
    return language;
}

void LanguageManager::SetLanguage(const Language& language) {
    if (language) Engine::Local<Localization>().SetCurrentLanguageCode(language->LocaleCode());
}
