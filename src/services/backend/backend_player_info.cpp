/*
 * Turns the player's backend identity into a flat record and back. The entity key is split into
 * two fields, its ID and its type, and Deserialize joins them again, so the key names in both
 * methods must stay the same.
 */
#include "services/backend/backend_player_info.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

BackendPlayerInfo::BackendPlayerInfo(std::string playerID, EntityKey entityKey, std::vector<std::string> segmentIDs)
    : playerID(std::move(playerID)), playerEntityKey(std::move(entityKey)), playerSegmentIDs(std::move(segmentIDs)) {}

KeyedRecord BackendPlayerInfo::Serialize() const {
    return {{"backendPlayerID", playerID},
            {"entityID", playerEntityKey.id},
            {"entityType", playerEntityKey.type},
            {"playerSegments", playerSegmentIDs}};
}

void BackendPlayerInfo::Deserialize(const KeyedRecord& record) {
    playerID = AssertValueForKey<std::string>(record, "backendPlayerID");
    playerEntityKey = {AssertValueForKey<std::string>(record, "entityID"),
                       AssertValueForKey<std::string>(record, "entityType")};
    // Segments are optional, unlike the identity fields: a record without them loads with an empty
    // list.
    playerSegmentIDs = GetValueForKey<std::vector<std::string>>(record, "playerSegments", {});
}
