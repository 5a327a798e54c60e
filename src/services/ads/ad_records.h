#pragma once

#include <string>

#include "engine/core/ordered.h"
#include "framework/serialization/serializable.h"

namespace Corvane::inline Ads {

/// Flags: a platform can serve several kinds.
enum class PlacementType { None = 0, Interstitial = 1, RewardedVideo = 2, Offerwall = 4 };

constexpr bool HasAll(PlacementType types, PlacementType wanted) {
    return (int(types) & int(wanted)) == int(wanted);
}

/// A place in the game where an ad can be shown.
class PlacementInfo : public ISerializable {
public:
    const std::string& PlacementID() const { return placementID; }
    PlacementType GetPlacementType() const { return placementType; }
    const OrderedSet<std::string>& ExclusivePlatforms() const { return exclusivePlatforms; }
    bool IsExclusive() const { return !exclusivePlatforms.empty(); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string placementID;
    PlacementType placementType = PlacementType::None;
    OrderedSet<std::string> exclusivePlatforms;
};

/// What one ad network is used for, and whether it or our configuration says what a video pays.
class AdPlatformConfig : public ISerializable {
public:
    const std::string& PlatformID() const { return platformID; }
    bool TrustNetworkRewards() const { return trustNetworkRewards; }
    PlacementType PlacementTypes() const { return placementTypes; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string platformID;
    bool trustNetworkRewards = true;
    PlacementType placementTypes = PlacementType::None;
};

/// What a rewarded video pays: an amount of the currency named by the reward type.
class PlacementReward : public ISerializable {
public:
    PlacementReward() = default;
    PlacementReward(std::string placementID, std::string rewardType, int rewardAmount);

    const std::string& PlacementID() const { return placementID; }
    const std::string& RewardType() const { return rewardType; }
    int RewardAmount() const { return rewardAmount; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string placementID;
    std::string rewardType;
    int rewardAmount = 0;
};

/// Credits earned on an offerwall.
class OfferwallReward {
public:
    OfferwallReward(std::string platformID, int newCredits, int totalCredits)
        : platformID(std::move(platformID)), newCredits(newCredits), totalCredits(totalCredits) {}

    const std::string& PlatformID() const { return platformID; }
    int NewCredits() const { return newCredits; }
    int TotalCredits() const { return totalCredits; }

private:
    std::string platformID;
    int newCredits;
    int totalCredits;
};

} // namespace Corvane::inline Ads
