/*
 * Serves settings as strings from a record that is filled from settings.json when its holder is
 * constructed.
 */
#include "app/settings.h"

#include "app/shipped_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

struct SettingsFile {
    SettingsFile() {
        ReadShippedData("settings.json", [this](const KeyedRecord& file) {
            for (const auto& [key, value] : file) values.Set(key, value.As<std::string>());
        });
    }

    KeyedRecord values;
};

} // namespace

std::string Settings::Get(std::string_view key) {
    const KeyedRecord& values = Engine::Local<SettingsFile>().values;
    if (!values.Contains(key)) Log::Error("settings.json has no {0}.", key);
    return values.Get<std::string>(key);
}

char16_t Settings::GetCharacter(std::string_view key) {
    // A character beyond U+FFFF takes two units in UTF-16, so only its high surrogate would be
    // returned.
    return ToUtf16(Get(key))[0];
}
