#pragma once

#include <memory>
#include <vector>

#include "engine/json/json_value.h"
#include "progression/player/inventory.h"

class AbstractConversion;
class ITimeProvider;
class PlayerData;

using ConversionList = std::vector<std::shared_ptr<AbstractConversion>>;

/// One term of a converter's recipe: ids with an amount per unit, counted against one store of the player's record.
/// As an input it is consumed, as an output produced. It can count and convert from Setup until CleanUp.
class AbstractConversion : public Corvane::ISerializable, public Tracked {
public:
    static JsonList SerializeConversions(const ConversionList& terms);
    /// Logs and skips a term of an unknown type.
    static ConversionList DeserializeConversions(const JsonList& records);

    explicit AbstractConversion(ItemCounts conversions = {}, ItemCounts limits = {});

    const ItemCounts& Conversions() const { return conversions; }
    const ItemCounts& Limits() const { return limits; }
    void SetLimit(const std::string& id, int64_t limit) { limits[id] = limit; }

    /// The time source must outlive the term's use.
    virtual void Setup(PlayerData& player, ITimeProvider& iTime);
    virtual void CleanUp();

    /// Whole units; Inventory::UNBOUNDED when nothing bounds them.
    virtual int64_t GetPossibleConsumptionsCount() const = 0;
    virtual int64_t GetPossibleProductionsCount() const = 0;
    bool CanConsume() const { return GetPossibleConsumptionsCount() > 0; }
    bool CanProduce() const { return GetPossibleProductionsCount() > 0; }

    /// Neither checks that so many units are possible.
    virtual void Consume(int64_t units) = 0;
    virtual void Produce(int64_t units) = 0;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

    /// Raised each time the term looks at its store again, whether or not the answer has changed.
    Event<bool> OnCanConsumeEvent;
    Event<bool> OnCanProduceEvent;

protected:
    virtual const char* ConversionType() const = 0;
    void HandleStoreChanged();

    ItemCounts conversions;
    ItemCounts limits;
    Ref<PlayerData> playerData;
    ITimeProvider* iTimeProvider = nullptr;
};

/// What item and currency terms share: they count in an inventory, and produce up to their limits.
class InventoryConversion : public AbstractConversion {
public:
    using AbstractConversion::AbstractConversion;

    void Setup(PlayerData& player, ITimeProvider& iTime) override;
    void CleanUp() override;
    int64_t GetPossibleConsumptionsCount() const override;
    int64_t GetPossibleProductionsCount() const override;
    void Consume(int64_t units) override;
    void Produce(int64_t units) override;

private:
    virtual Inventory& Store() const = 0;
    /// What `units` passes of the conversions add, up to the limits.
    ItemCounts CappedAtLimits(int64_t units) const;
};

/// A term in the player's items.
class ItemConversion : public InventoryConversion {
public:
    static constexpr const char* CONVERSION_TYPE = "item";

    using InventoryConversion::InventoryConversion;

private:
    const char* ConversionType() const override { return CONVERSION_TYPE; }
    Inventory& Store() const override;
};

/// A term in the player's currencies.
class CurrencyConversion : public InventoryConversion {
public:
    static constexpr const char* CONVERSION_TYPE = "currency";

    using InventoryConversion::InventoryConversion;

private:
    const char* ConversionType() const override { return CONVERSION_TYPE; }
    Inventory& Store() const override;
};

/// A term in seconds that have passed since a time stamp. Consuming moves the stamp forward, so that the next unit
/// starts where the last one ended; producing moves it back, which is how a timer is sped up.
class TimeConversion : public AbstractConversion {
public:
    static constexpr const char* CONVERSION_TYPE = "time";

    using AbstractConversion::AbstractConversion;

    void Setup(PlayerData& player, ITimeProvider& iTime) override;
    void CleanUp() override;
    int64_t GetPossibleConsumptionsCount() const override;
    int64_t GetPossibleProductionsCount() const override { return GetPossibleConsumptionsCount(); }
    void Consume(int64_t units) override;
    void Produce(int64_t units) override;

    void ResetTimestamps();
    /// Seconds until there is a whole unit; 0 when there is one.
    int64_t GetRemainingDuration() const;

private:
    int64_t SecondsSince(const std::string& stampID) const;
    const char* ConversionType() const override { return CONVERSION_TYPE; }
};
