/*
 * Holds the player's backend ID, entity key and segments as plain values that can be saved and
 * restored. The player ID is set by the constructor or Deserialize, while the key and segments can
 * also be replaced later.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/serialization/serializable.h"
#include "platform/backend_service.h"

/// Who this player is to the backend, and the segments that it has put them in.
class BackendPlayerInfo : public Corvane::ISerializable {
public:
    // Leaves the fields empty, for Deserialize to fill.
    BackendPlayerInfo() = default;
    BackendPlayerInfo(std::string playerID, EntityKey entityKey, std::vector<std::string> segmentIDs = {});

    const std::string& PlayerID() const { return playerID; }
    const EntityKey& PlayerEntityKey() const { return playerEntityKey; }
    const std::vector<std::string>& PlayerSegmentIDs() const { return playerSegmentIDs; }

    // Replaces the whole list, so segments missing from the new one are gone.
    void UpdatePlayerSegments(std::vector<std::string> segmentIDs) { playerSegmentIDs = std::move(segmentIDs); }
    void UpdatePlayerEntityKey(EntityKey entityKey) { playerEntityKey = std::move(entityKey); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string playerID;
    EntityKey playerEntityKey;
    std::vector<std::string> playerSegmentIDs;
};
