/*
 * Sets the contract between the ad manager and the adapters for ad networks. A platform keeps its
 * configuration in the base class, and the kinds of ad it can serve are separate interfaces that
 * the manager discovers with dynamic_cast. Show requests return nothing; their outcome comes back
 * through the provider's events, which the show objects turn into callbacks.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/ads/ad_records.h"

namespace Corvane::inline Ads {

/// Null when a placement has no reward.
using PlacementRewardPtr = std::shared_ptr<const PlacementReward>;
using PlacementRewardDelegate = Callback<PlacementRewardPtr>;
using AdErrorDelegate = Callback<const std::string&>;

/// An adapter to one ad network; a child of the manager, for the whole run. It serves a kind of placement by also
/// implementing that kind's provider.
class AbstractAdPlatform : public Component {
public:
    // The manager files the platform under this id, so it must equal the "id" of its entry in the
    // configuration.
    virtual std::string PlatformID() const = 0;
    // An override has to call this or store the configuration itself; otherwise the accessors
    // below answer from the defaults, with no placement type supported.
    virtual void Initialize(const AdPlatformConfig& config) { platformConfig = config; }
    // The manager calls this on each platform it created, including one that had no configuration
    // and was never initialized.
    virtual void Cleanup() {}

    const AdPlatformConfig& PlatformConfig() const { return platformConfig; }
    bool TrustAdNetworkRewards() const { return platformConfig.TrustNetworkRewards(); }
    bool SupportsPlacementType(PlacementType type) const { return HasAll(platformConfig.PlacementTypes(), type); }

private:
    AdPlatformConfig platformConfig;
};

// A show ends only on OnInterstitialClosed or OnInterstitialShowFailed. Until one of them is
// raised the manager refuses further ads.
class IInterstitialProvider {
public:
    virtual ~IInterstitialProvider() = default;

    virtual bool InterstitialAvaliable() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placementID) = 0;

    Event<> OnInterstitialOpened, OnInterstitialClosed, OnInterstitialShowSucceeded;
    Event<const std::string&> OnInterstitialShowFailed;
};

class IRewardedVideoProvider {
public:
    virtual ~IRewardedVideoProvider() = default;

    virtual bool RewardedVideoAvaliable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementID) = 0;
    // Null makes the manager use the reward from the configuration.
    virtual PlacementRewardPtr GetRewardInfoForPlacement(const std::string& placementID) const = 0;

    Event<> OnVideoOpen, OnVideoClosed, OnVideoStart, OnVideoEnd;
    Event<PlacementRewardPtr> OnVideoComplete;
    Event<const std::string&> OnVideoError;
};

class IOfferwallProvider {
public:
    virtual ~IOfferwallProvider() = default;

    virtual bool OfferwallAvaliable() const = 0;
    virtual void CheckForOfferwallReward() = 0;
    virtual void ShowOfferwall(const std::string& placementID) = 0;

    Event<> OnOfferwallOpened, OnOfferwallClosed;
    Event<const std::string&> OnOfferwallShowFailed;
    Event<const OfferwallReward&> OnOfferwallRewardAvaliable;
};

} // namespace Corvane::inline Ads
