/*
 * Converts the ad configuration's placements, platforms and rewards to and from JSON records.
 * Identifying fields are read with AssertValueForKey, while optional ones have a default, and each
 * Serialize uses the same keys as its Deserialize.
 */
#include "services/ads/ad_records.h"

#include "framework/serialization/serialization_utils.h"

namespace Corvane::inline Ads {

using namespace SerializationUtils;

KeyedRecord PlacementInfo::Serialize() const {
    KeyedRecord record{{"id", placementID}, {"type", placementType}};
    // The key is left out for an open placement, and reading a record without it gives an empty
    // set, which again means not exclusive.
    if (IsExclusive()) record.Set("exclusiveTo", exclusivePlatforms);
    return record;
}

void PlacementInfo::Deserialize(const KeyedRecord& record) {
    placementID = AssertValueForKey<std::string>(record, "id");
    placementType = AssertValueForKey<PlacementType>(record, "type");
    const auto platformIDs = GetValueForKey<std::vector<std::string>>(record, "exclusiveTo", {});
    exclusivePlatforms = {platformIDs.begin(), platformIDs.end()};
}

KeyedRecord AdPlatformConfig::Serialize() const {
    KeyedRecord record{{"id", platformID}, {"trustNetworkRewards", trustNetworkRewards}};
    if (placementTypes == PlacementType::None) return record;
    KeyedRecord types;
    // Each kind is written as its own boolean. Flags of 5 (1 + 4) give true for Interstitial and
    // Offerwall and false for RewardedVideo, and reading them back gives 1 | 4 = 5.
    for (const auto type : {PlacementType::Interstitial, PlacementType::RewardedVideo, PlacementType::Offerwall}) {
        types.Set(EnumName(type), HasAll(placementTypes, type));
    }
    record.Set("placementTypes", types);
    return record;
}

void AdPlatformConfig::Deserialize(const KeyedRecord& record) {
    platformID = AssertValueForKey<std::string>(record, "id");
    trustNetworkRewards = GetValueForKey(record, "trustNetworkRewards", true);
    // Starts from zero, so reading into a used object replaces its old flags.
    int types = 0;
    for (const auto& [name, supported] : record.RecordAt("placementTypes")) {
        // The key is converted before its value is looked at, so even a kind set to false must
        // have a name that converts.
        const auto type = JsonValue(name).As<PlacementType>();
        if (supported.As<bool>()) types |= int(type);
    }
    placementTypes = PlacementType(types);
}

PlacementReward::PlacementReward(std::string placementID, std::string rewardType, int rewardAmount)
    : placementID(std::move(placementID)), rewardType(std::move(rewardType)), rewardAmount(rewardAmount) {}

KeyedRecord PlacementReward::Serialize() const {
    return {{"placementID", placementID}, {"rewardType", rewardType}, {"rewardAmount", rewardAmount}};
}

void PlacementReward::Deserialize(const KeyedRecord& record) {
    placementID = AssertValueForKey<std::string>(record, "placementID");
    rewardType = AssertValueForKey<std::string>(record, "rewardType");
    rewardAmount = GetValueForKey(record, "rewardAmount", 0);
}

} // namespace Corvane::inline Ads
