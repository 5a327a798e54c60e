/*
 * Loads and saves a customer skin, and decides from the player's progress whether random selection
 * may use it. An empty unlock level id means no condition, and a missing "unlockLevel" reads as
 * empty, so a skin without that key is available from the start.
 */
#include "content/customers/customer_skin_data.h"

#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

bool CustomerSkinData::IsSkinAvaliableForRandom() const {
    return unlockLevelID.empty() || ServiceLocator::Get<DataManager>()->IsLevelComplete(unlockLevelID);
}

KeyedRecord CustomerSkinData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("resourceAddress", skinResource.Serialize());
    record.Set("unlockLevel", unlockLevelID);
    return record;
}

void CustomerSkinData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    skinResource = CreateSerializedObject<ResourceAddress>(record, "resourceAddress");
    unlockLevelID = GetValueForKey<std::string>(record, "unlockLevel", "");
}

void CustomerSkinData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    // The address reads its columns straight from the row, while the saved record nests it under
    // "resourceAddress".
    skinResource.DeserializeFromSheet(row);
    unlockLevelID = GetValueForKey<std::string>(row, "unlockLevel", "");
}
