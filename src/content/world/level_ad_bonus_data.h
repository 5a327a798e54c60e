#pragma once

#include <cstdint>
#include <string>

#include "framework/serialization/serializable.h"

/// The extra coins that watching a video adds on a level's success screen.
class LevelAdBonusData : public Corvane::ISerializable, public Corvane::ISheetDeserializer {
public:
    enum class AdBonusType { AdDisabled, AdPercent, AdStatic, AdDouble };

    /// The bonus of a level that names none: it doubles the coins.
    static LevelAdBonusData CreateDefaultAdData();

    LevelAdBonusData() = default;
    LevelAdBonusData(AdBonusType bonusType, float adAmount) : bonusType(bonusType), adAmount(adAmount) {}

    AdBonusType BonusType() const { return bonusType; }
    /// What is added to the coins that the level earned.
    int64_t CalculateBonus(int64_t currency) const;
    /// Translated; empty when there is no bonus.
    std::string GetBonusButtonString() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override { Deserialize(row); }

private:
    void LogUnknownType() const;

    AdBonusType bonusType = AdBonusType::AdStatic;
    float adAmount = 0;
};
