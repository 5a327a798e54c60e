#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/language/pn_plural_formatter.h"
#include "framework/serialization/serializable.h"

class PowerUpData;

/// The caption and the tips that are shown when a level goes wrong.
class KeepGoingTextData : public Corvane::ISerializable {
public:
    /// Translated.
    std::string KeepGoingCaption() const;
    bool HasTips() const { return !tipLocKeys.empty(); }
    /// One of the tips at random, ready to show. There must be one.
    std::string GetTip() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::vector<std::string> tipLocKeys;
    std::string keepGoingCaptionLocKey;
};

/// The offer to continue after one kind of rule has ended the level. Read after the power-ups, since it looks its own
/// up.
class KeepGoingData : public KeepGoingTextData {
public:
    /// The rule type that this offer continues.
    const std::string& ConditionID() const { return conditionID; }
    /// By how much a video extends the rule.
    int64_t VideoLimitAdd() const { return videoLimitAdd; }
    /// Null when the content names no known power-up.
    const std::shared_ptr<PowerUpData>& PowerUpToUse() const { return powerUpToUse; }
    const Corvane::PNPluralFormatter& VideoMessage() const { return videoMessage; }
    const Corvane::PNPluralFormatter& PowerUpMessage() const { return powerUpMessage; }
    /// Translated.
    std::string DisplayMessage() const;
    /// A name in the sprite list "keepGoingIcons".
    const std::string& IconAddress() const { return iconAddress; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string conditionID;
    Corvane::PNPluralFormatter powerUpMessage;
    int64_t videoLimitAdd = -1;
    Corvane::PNPluralFormatter videoMessage;
    std::shared_ptr<PowerUpData> powerUpToUse;
    std::string displayMessage;
    std::string iconAddress;
};

/// The texts for one kind of goal that was missed.
class GoalFailureData : public KeepGoingTextData {
public:
    /// The rule type of the missed goal.
    const std::string& GoalType() const { return goalType; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string goalType;
};
