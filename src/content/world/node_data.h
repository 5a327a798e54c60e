#pragma once

#include <memory>
#include <vector>

#include "content/core/entity_data.h"
#include "engine/core/ordered.h"

class ItemReward;
class WorldData;

/// One stop on a world's map path: a few levels that are played in order, and perhaps a present.
class NodeData : public EntityData {
public:
    const std::vector<std::string>& NodeLevels() const { return nodeLevels; }
    bool HasLevel(const std::string& levelID) const;
    bool HasUnbeatenLevel() const;
    const std::shared_ptr<ItemReward>& NodeReward() const { return nodeReward; }
    bool HasItemReward() const { return nodeReward != nullptr; }

    /// Every ingredient and every base appliance on the way to any dish that the node's levels order.
    const OrderedSet<std::string>& SeenIngredients() const { return seenIngredients; }
    const OrderedSet<std::string>& SeenAppliances() const { return seenAppliances; }
    void DetermineSeen(const WorldData& world);

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    std::vector<std::string> nodeLevels;
    std::shared_ptr<ItemReward> nodeReward;
    OrderedSet<std::string> seenIngredients;
    OrderedSet<std::string> seenAppliances;
};
