/*
 * Checks that each language on offer has its file of texts and its icon, and that the default
 * language is among them. Records are read one by one, while a single flag gathers whether the
 * default was seen.
 */
#include "app/language/language_data.h"
#include "app/language/language_manager.h"
#include "app/streaming/resource_manager.h"
#include "check/checks.h"
#include "engine/assets/packed_paths.h"
#include "engine/core/application.h"
#include "engine/core/files.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

/// A language that the settings offer switches the game to its texts and shows its flag.
void CheckLanguage(const Place& place, const LanguageData& language) {
    const std::string texts = PackedPaths::Translations(language.LocaleCode());
    // The path of the texts is derived from the locale code and is relative to the streaming
    // assets.
    place.Expect(Files::Exists(Application::StreamingAssetsPath() + "/" + texts), "has no texts \"{0}\"", texts);
    // Fetched for the sake of the look-up alone; the sprite is not used.
    ServiceLocator::Get<ResourceManager>()->GetSprite(ResourceManager::PREBAKED_LANGUAGE_ICONS_KEY, language.IconID());
}

} // namespace

void CheckLanguages(Findings& findings) {
    CheckFile(findings, PackedPaths::Data("languages.json"), [](const Place& place, const KeyedRecord& languages) {
        bool hasDefault = false;
        place.ForEachRecord(languages, "languageData", [&](const Place& languagePlace, const KeyedRecord& record) {
            const auto language = CreateSerializedObject<LanguageData>(record);
            // Leaves only this record. Coming before the flag is set, it also keeps an unavailable
            // default language from counting.
            if (!language.IsAvailable()) return;
            hasDefault |= language.ID() == LanguageManager::DEFAULT_LANGUAGE_CODE;
            CheckLanguage(languagePlace, language);
        });
        // The language of a device that the game does not speak.
        place.Expect(hasDefault, "has no available language \"{0}\"", LanguageManager::DEFAULT_LANGUAGE_CODE);
    });
}
