#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"
#include "framework/util/float_range.h"

/// What one customer asks for, how long they will wait for it and what they pay.
class AbstractOrderData : public EntityData {
public:
    static constexpr int MAX_EXPECTED_ORDERS = 2;

    const std::vector<std::string>& OrderIngredientIDs() const { return orderIngredientIDs; }
    /// In seconds. Each customer draws a patience of their own from it.
    const Corvane::FloatRange& MaximumPatienceRange() const { return maximumPatienceRange; }
    int64_t BaseReward() const { return baseReward; }
    int64_t TipReward() const { return tipReward; }

    void DeserializeFromSheet(const KeyedRecord& row) override;

protected:
    void WriteTerms(KeyedRecord& record, std::string_view dishesKey) const;
    void ReadTerms(const KeyedRecord& record, std::string_view dishesKey);
    std::string TermsToString() const;

private:
    void ReadRewards(const KeyedRecord& record);

    std::vector<std::string> orderIngredientIDs;
    Corvane::FloatRange maximumPatienceRange;
    int64_t baseReward = 0;
    int64_t tipReward = 0;
};

/// An order of a world, which its levels queue by id.
class OrderData : public AbstractOrderData {
public:
    /// The skin of whoever brings this order, unless the level draws skins at random.
    const std::string& DefaultCustomerID() const { return defaultCustomerID; }

    std::string ToString() const override;
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    std::string defaultCustomerID;
};

/// The older, self-contained form of a customer: an order together with its look. Worlds use orders and skins instead.
class CustomerData : public AbstractOrderData {
public:
    const ResourceAddress& CustomerSkin() const { return customerSkin; }

    std::string ToString() const override;
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    ResourceAddress customerSkin;
};
