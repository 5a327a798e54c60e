#pragma once

#include <vector>

#include "content/core/entity_data.h"

/// A gate on a world's map path, which opens to enough keys and then offers its replay levels.
class LockData : public EntityData {
public:
    enum class LockType { LockGate, FoodGate };

    int RequiredKeyCount() const { return requiredKeyCount; }
    LockType TypeOfLock() const { return typeOfLock; }
    const std::vector<std::string>& ReplayLevelIDs() const { return replayLevelIDs; }
    /// The ingredient that a food gate shows.
    const std::string& AssociatedIngredient() const { return associatedIngredient; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    void ReadFlatKeys(const KeyedRecord& record);

    int requiredKeyCount = 0;
    std::vector<std::string> replayLevelIDs;
    std::string associatedIngredient;
    LockType typeOfLock = LockType::LockGate;
};
