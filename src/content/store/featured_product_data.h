#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/serialization/serializable.h"

class AbstractPremiumProductData;
class EventData;

/// Makes a product a featured one for a limited time. Owned by that product.
class AbstractFeaturedProductData : public Corvane::ISerializable {
public:
    /// Builds the kind that "type" names. An unknown one is logged and gives null.
    static std::shared_ptr<AbstractFeaturedProductData> DeserializeReward(const KeyedRecord& record);

    virtual std::string_view Type() const = 0;
    /// Higher orders are listed first.
    int64_t Order() const { return order; }

    virtual void Setup(const AbstractPremiumProductData&) {}
    virtual bool IsAvailable() const = 0;
    /// In seconds.
    virtual int64_t RemainingTimeAvailable() const = 0;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int64_t order = 0;
};

/// Featured for a while after the player's time stamp that bears the product's id.
class AvailabilityFeaturedProductData : public AbstractFeaturedProductData {
public:
    static constexpr std::string_view TYPE = "Availability";

    std::string_view Type() const override { return TYPE; }
    int64_t AvailabilityTime() const { return availabilityTime; }

    void Setup(const AbstractPremiumProductData& product) override;
    bool IsAvailable() const override;
    int64_t RemainingTimeAvailable() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string productID;
    int64_t availabilityTime = 0;
};

/// Featured between two moments, neither of them included.
class TimedFeaturedProductData : public AbstractFeaturedProductData {
public:
    static constexpr std::string_view TYPE = "Timed";

    std::string_view Type() const override { return TYPE; }
    int64_t StartTime() const { return startTime; }
    int64_t EndTime() const { return endTime; }

    bool IsAvailable() const override;
    int64_t RemainingTimeAvailable() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int64_t startTime = 0;
    int64_t endTime = 0;
};

/// Featured while the event of one event world is live.
class EventFeaturedProductData : public AbstractFeaturedProductData {
public:
    static constexpr std::string_view TYPE = "Event";

    std::string_view Type() const override { return TYPE; }
    const std::string& EventWorldID() const { return eventWorldID; }
    /// Null when no event opens that world.
    std::shared_ptr<EventData> GetEventData() const;

    bool IsAvailable() const override;
    int64_t RemainingTimeAvailable() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string eventWorldID;
};
