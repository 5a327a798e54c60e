/*
 * Converts a lock to and from its two stored forms, the saved record and the spreadsheet row. Both
 * readers share ReadFlatKeys for the single values and differ only in how they get the list of
 * replay levels.
 */
#include "content/world/lock_data.h"

#include "content/core/sheet_columns.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

// The sheet's column name is singular, while the saved record uses "replayLevels", so the two keys
// cannot be swapped.
constexpr auto SHEET_REPLAY_LEVEL_KEY = "replayLevel";

} // namespace

KeyedRecord LockData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("requiredKeys", requiredKeyCount);
    record.Set("replayLevels", replayLevelIDs);
    record.Set("associatedIngredient", associatedIngredient);
    record.Set("lockType", typeOfLock);
    return record;
}

void LockData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadFlatKeys(record);
    replayLevelIDs = DeserializeList<std::string>(record, "replayLevels");
}

void LockData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    ReadFlatKeys(row);
    replayLevelIDs = ReadListColumn(row, SHEET_REPLAY_LEVEL_KEY);
}

void LockData::ReadFlatKeys(const KeyedRecord& record) {
    // Only the key count is required. A missing ingredient becomes an empty string and a missing
    // type a LockGate.
    requiredKeyCount = AssertValueForKey<int>(record, "requiredKeys");
    associatedIngredient = GetValueForKey<std::string>(record, "associatedIngredient", "");
    typeOfLock = GetValueForKey(record, "lockType", LockType::LockGate);
}
