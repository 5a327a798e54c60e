#pragma once

#include <vector>

#include "content/core/entity_data.h"

/// Which products one shop shows, in order, and which of them wear a badge.
class ShopData : public EntityData {
public:
    const std::vector<std::string>& ProductIDs() const { return productIDs; }
    const std::string& MinBuy() const { return minBuy; }
    const std::string& MostPopular() const { return mostPopular; }
    const std::string& BestDeal() const { return bestDeal; }
    bool EnableFeatureItem() const { return enableFeaturedItem; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::vector<std::string> productIDs;
    std::string minBuy;
    std::string mostPopular;
    std::string bestDeal;
    bool enableFeaturedItem = false;
};
