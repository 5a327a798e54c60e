/*
 * Stores a language's own fields on top of those of its base class, and orders languages for
 * display. The system flag is left out of the record, as it depends on the device; LanguageManager
 * sets it after loading.
 */
#include "app/language/language_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto ICON_ID_KEY = "iconID";
constexpr auto LOCALE_CODE_KEY = "i2ID";
constexpr auto IS_AVAILABLE_KEY = "isAvailable";

} // namespace

int LanguageData::CompareTo(const LanguageData& other) const {
    if (isSystemLanguage != other.isSystemLanguage) return isSystemLanguage ? -1 : 1;
    return EntityData::CompareTo(other);
}

KeyedRecord LanguageData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.SetAll({{ICON_ID_KEY, iconID}, {LOCALE_CODE_KEY, localeCode}, {IS_AVAILABLE_KEY, isAvailable}});
    return record;
}

void LanguageData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    iconID = GetValueForKey<std::string>(record, ICON_ID_KEY, {});
    localeCode = GetValueForKey<std::string>(record, LOCALE_CODE_KEY, {});
    // A record without this key counts as unavailable, which keeps the language out of
    // GetAllAvailableLanguageData.
    isAvailable = GetValueForKey(record, IS_AVAILABLE_KEY, false);
}
