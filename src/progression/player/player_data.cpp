/*
 * Looks up and edits the player's flags, time stamps and converters, which are held in ordered
 * sets and maps by id. Stamps are shifted by reading the present one, adding or subtracting with
 * saturation and storing the result. The seen items are rebuilt from a list of nodes.
 */
#include "progression/player/player_data.h"

#include "content/world/node_data.h"
#include "engine/core/saturating.h"
#include "progression/converters/converter.h"

PlayerData::PlayerData(TimeStampMap defaultTimeStamps) : timeStamps(std::move(defaultTimeStamps)) {}

bool PlayerData::PlayerHasFlag(const std::string& flagToCheck) const {
    return playerFlags.contains(flagToCheck);
}

void PlayerData::SetPlayerFlag(const std::string& flag) {
    playerFlags.insert(flag);
}

void PlayerData::ClearPlayerFlag(const std::string& flag) {
    playerFlags.erase(flag);
}

bool PlayerData::HasTimeStamp(const std::string& timeStampID) const {
    return timeStamps.contains(timeStampID);
}

int64_t PlayerData::GetTimeStamp(const std::string& timeStampID) const {
    return ValueOr(timeStamps, timeStampID, NO_TIME_STAMP);
}

void PlayerData::SetTimeStamp(const std::string& timeStampID, int64_t newTimeStamp) {
    timeStamps[timeStampID] = newTimeStamp;
}

void PlayerData::IncreaseTimeStamp(const std::string& timeStampID, int64_t increaseDuration) {
    // Creates the stamp if it is absent: raising a missing one by 100 starts from -1 and stores
    // 99.
    SetTimeStamp(timeStampID, SaturatingAdd(GetTimeStamp(timeStampID), increaseDuration));
}

void PlayerData::DecreaseTimeStamp(const std::string& timeStampID, int64_t decreaseDuration) {
    SetTimeStamp(timeStampID, SaturatingSubtract(GetTimeStamp(timeStampID), decreaseDuration));
}

bool PlayerData::HasConverter(const std::string& converterID) const {
    return converters.contains(converterID);
}

std::shared_ptr<Converter> PlayerData::GetConverter(const std::string& converterID) const {
    return ValueOr(converters, converterID);
}

void PlayerData::AddConverter(std::shared_ptr<Converter> converter) {
    const std::string converterID = converter->ID();
    // Replaces a converter that is already held under the same id.
    converters[converterID] = std::move(converter);
}

void PlayerData::RemoveConverter(const Converter& converter) {
    // Goes by id, so the argument need not be the very object that is held.
    converters.erase(converter.ID());
}

void PlayerData::DetermineSeenItems(const std::vector<std::shared_ptr<NodeData>>& reachableNodes) {
    // Without this, items of nodes that are no longer in the list would linger.
    seenIngredientsInWorld.clear();
    seenAppliancesInWorld.clear();
    for (const auto& node : reachableNodes) {
        // The two ends come from separate calls, so SeenIngredients has to return a reference to
        // one collection and not a copy.
        seenIngredientsInWorld.insert(node->SeenIngredients().begin(), node->SeenIngredients().end());
        seenAppliancesInWorld.insert(node->SeenAppliances().begin(), node->SeenAppliances().end());
    }
}
