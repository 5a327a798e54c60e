#pragma once

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"

/// One look that a world's customers can have.
class CustomerSkinData : public EntityData {
public:
    const ResourceAddress& SkinResource() const { return skinResource; }
    const std::string& UnlockLevelID() const { return unlockLevelID; }
    /// True once the unlock level, if there is one, is complete.
    bool IsSkinAvaliableForRandom() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    ResourceAddress skinResource;
    std::string unlockLevelID;
};
