#pragma once

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"

/// One selectable part of the chef's look: a template, and the skin that its skeleton wears.
class ChefLookData : public EntityData {
public:
    const std::string& SkinID() const { return skinID; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

protected:
    ResourceAddress templateAddress;

private:
    std::string skinID;
};

/// A body that the chef can wear.
class ChefBodyData : public ChefLookData {
public:
    const ResourceAddress& BodyTemplateAddress() const { return templateAddress; }
};

/// A head that the chef can wear.
class ChefHeadData : public ChefLookData {
public:
    const ResourceAddress& HeadTemplateAddress() const { return templateAddress; }
};
