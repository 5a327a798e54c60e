/*
 * Stores the id and the two localization keys that content records build on, and translates the
 * keys when a text is asked for. Derived records call Serialize and Deserialize here first, then
 * handle their own fields.
 */
#include "content/core/entity_data.h"

#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto ID_KEY = "id";
constexpr auto DISPLAY_NAME_KEY = "displayName";
constexpr auto DESCRIPTION_NAME_KEY = "description";
constexpr auto DISPLAY_NAME_LOCKEY_MISSING_TRANSLATION_FORMATTER =
    "Unable to find a localization key {0} for display name of the entity {1}";
constexpr auto DESCRIPTION_LOCKEY_TRANSLATION_FORMATTER =
    "Unable to find a localization key {0} for desciption of the entity {1}";

} // namespace

EntityData::EntityData(std::string id, std::string displayName, std::string description)
    : id(std::move(id)), displayName(std::move(displayName)), description(std::move(description)) {}

std::string EntityData::DisplayName() const {
    // A record may have no name, so an empty key returns early and never reaches the lookup that
    // warns.
    if (displayName.empty()) return {};
    return TranslateOrWarn(displayName, DISPLAY_NAME_LOCKEY_MISSING_TRANSLATION_FORMATTER, id);
}

std::string EntityData::Description() const {
    if (description.empty()) return {};
    return TranslateOrWarn(description, DESCRIPTION_LOCKEY_TRANSLATION_FORMATTER, id);
}

std::string EntityData::ToString() const {
    // The class is polymorphic, so typeid on the object gives the derived type: a TokenData is
    // logged under its own type and not as EntityData.
    return Format("[{0}] ID: {1}, Display Name: {2}", TypeName(typeid(*this)), id, DisplayName());
}

KeyedRecord EntityData::Serialize() const {
    return {{ID_KEY, id}, {DISPLAY_NAME_KEY, displayName}, {DESCRIPTION_NAME_KEY, description}};
}

void EntityData::Deserialize(const KeyedRecord& record) {
    // Only the id is asserted. The name and description fall back to empty.
    id = AssertValueForKey<std::string>(record, ID_KEY);
    displayName = GetValueForKey<std::string>(record, DISPLAY_NAME_KEY, "");
    description = GetValueForKey<std::string>(record, DESCRIPTION_NAME_KEY, "");
}

void EntityData::DeserializeFromSheet(const KeyedRecord& row) {
    // The qualified call bypasses any derived Deserialize, so a sheet row fills just these three
    // fields unless a derived class overrides this method.
    EntityData::Deserialize(row);
}
