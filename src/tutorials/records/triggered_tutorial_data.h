#pragma once

#include <optional>
#include <vector>

#include "content/core/entity_data.h"
#include "engine/json/json_value.h"

/// The flags, requirements and own values of a tutorial that a game event sets off.
class TriggeredTutorialData : public EntityData {
public:
    const std::vector<std::string>& CompleteFlags() const { return completeFlags; }
    const std::vector<std::string>& RequiredKeys() const { return requiredKeys; }
    const std::string& RequiredLevelComplete() const { return requiredLevelComplete; }
    /// The kind's own keys; empty when the record has none.
    KeyedRecord TutorialData() const { return tutorialData.value_or(KeyedRecord()); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::vector<std::string> completeFlags;
    std::vector<std::string> requiredKeys;
    std::string requiredLevelComplete;
    std::optional<KeyedRecord> tutorialData;
};
