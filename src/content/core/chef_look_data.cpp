/*
 * Saves and loads a chef look's template address and skin on top of the fields of EntityData.
 */
#include "content/core/chef_look_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord ChefLookData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    // The stored key differs from the field's name, and Deserialize reads this same key.
    record.Set("prefabAddress", templateAddress.Serialize());
    record.Set("skinID", skinID);
    return record;
}

void ChefLookData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    templateAddress = CreateSerializedObject<ResourceAddress>(record, "prefabAddress");
    skinID = AssertValueForKey<std::string>(record, "skinID");
}
