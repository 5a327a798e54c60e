#pragma once

#include <string>

#include "content/core/entity_data.h"

/// One language of the game. Its id is a culture code such as "fr-FR".
class LanguageData : public EntityData {
public:
    /// The name of its flag in the sprite list "prebakedLanguageIcons".
    const std::string& IconID() const { return iconID; }
    /// The code of its translation table.
    const std::string& LocaleCode() const { return localeCode; }
    bool IsAvailable() const { return isAvailable; }

    /// Whether it is the default on this device.
    bool IsSystemLanguage() const { return isSystemLanguage; }
    void SetIsSystemLanguage(bool isSystem) { isSystemLanguage = isSystem; }

    /// The system language comes first, and the others follow by id.
    int CompareTo(const LanguageData& other) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string iconID;
    std::string localeCode;
    bool isAvailable = false;
    bool isSystemLanguage = false;
};
