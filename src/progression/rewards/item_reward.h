#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/streaming/resource_address.h"
#include "app/weighted.h"
#include "engine/core/callback.h"
#include "framework/serialization/serializable.h"

class EntityData;
class ItemReward;
class TooltipDescription;

using RewardList = std::vector<std::shared_ptr<ItemReward>>;

/// One thing the player can be given. It describes itself for the screens and grants itself through the DataManager.
/// Granting does not change it: the goal, level or record that holds it keeps track of whether it was paid.
class ItemReward : public Corvane::ISerializable, public Corvane::ISheetDeserializer, public IWeighted {
public:
    static constexpr const char* REWARD_TYPE_KEY = "rewardType";
    static constexpr const char* REWARD_ID_KEY = "rewardID";
    static constexpr const char* REWARD_AMOUNT_KEY = "rewardAmount";

    /// These two log an unknown type and give null.
    static std::shared_ptr<ItemReward> CreateItemReward(const std::string& rewardType);
    static std::shared_ptr<ItemReward> DeserializeReward(const KeyedRecord& record);
    /// Leaves out rewards of an unknown type.
    static RewardList DeserializeRewardList(const KeyedRecord& parent, std::string_view key);

    virtual std::string RewardType() const = 0;
    /// The id of the currency or item that it gives.
    virtual std::string GetRewardID() const = 0;
    virtual int64_t GetRewardCountValue() const = 0;
    virtual ResourceAddress GetDisplaySprite() const = 0;
    virtual std::shared_ptr<TooltipDescription> GetRewardTooltip() const = 0;
    virtual std::string GetBonusTitle() const = 0;
    /// Rich text of a plus sign, an icon and the amount; empty for upgrades.
    virtual std::string GetRewardGainString() const = 0;
    /// False when what it would give is no longer part of the game. It then grants nothing, but still calls back.
    virtual bool HasRecord() const { return true; }

    /// Only currencies and power-ups can be doubled.
    virtual void ApplyReward(bool didDouble, Action onRewardApplied = {}) const = 0;

    int64_t Weight() const { return weight; }
    float GetWeight() const override { return static_cast<float>(weight); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    /// Reads the old form, which has its kind under "type".
    virtual void ObsoleteDeserialize(const KeyedRecord& record);
    void DeserializeFromSheet(const KeyedRecord& row) override;

protected:
    static std::string GainString(const std::string& inlineIcon, const std::string& amount);
    /// The name and description of a record; blank for null.
    static std::shared_ptr<TooltipDescription> TooltipFor(const EntityData* entity);
    /// The common keys, followed by an id and an amount.
    KeyedRecord SerializeWith(const std::string& id, int64_t amount) const;

private:
    void ReadWeight(const KeyedRecord& record);

    int64_t weight = 1;
};
