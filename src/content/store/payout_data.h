#pragma once

#include <cstdint>
#include <string>

#include "app/weighted.h"
#include "framework/serialization/serializable.h"

/// So much of one currency or item, granted by a purchase.
class PayoutData : public Corvane::ISerializable {
public:
    const std::string& ID() const { return id; }
    int64_t Amount() const { return amount; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string id;
    int64_t amount = 0;
};

/// A payout that can be drawn at random from among others.
class WeightedPayoutData : public PayoutData, public IWeighted {
public:
    int64_t Weight() const { return weight; }
    float GetWeight() const override { return static_cast<float>(weight); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int64_t weight = 0;
};
