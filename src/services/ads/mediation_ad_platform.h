#pragma once

#include "platform/ad_service.h"
#include "services/ads/abstract_ad_platform.h"

namespace Corvane::inline Ads {

/// The adapter to the ad mediator. It relays the mediator's events, decides what a watched video pays, and keeps
/// one interstitial loaded.
class MediationAdPlatform : public AbstractAdPlatform,
                            public IOfferwallProvider,
                            public IRewardedVideoProvider,
                            public IInterstitialProvider {
public:
    std::string PlatformID() const override { return "Mediation"; }
    void Initialize(const AdPlatformConfig& config) override;
    void Cleanup() override;
    void ValidateIntegration();

    bool OfferwallAvaliable() const override;
    void CheckForOfferwallReward() override;
    void ShowOfferwall(const std::string& placementID) override;

    bool RewardedVideoAvaliable() const override;
    void ShowRewardedVideo(const std::string& placementID) override;
    PlacementRewardPtr GetRewardInfoForPlacement(const std::string& placementID) const override;

    bool InterstitialAvaliable() const override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placementID) override;

private:
    void PauseStep(bool paused) override;

    void ListenToOfferwall(IAdService::OfferwallEvents& events);
    void ListenToRewardedVideo(IAdService::RewardedVideoEvents& events);
    void ListenToInterstitial(IAdService::InterstitialEvents& events);
    void Relay(Event<>& from, Event<>& to);
    void Relay(Event<const IAdService::Error&>& from, Event<const std::string&>& to);
    void LogErrors(Event<const IAdService::Error&>& from);
    PlacementRewardPtr GrantedReward(const IAdService::Placement& placement) const;
    std::string CreateErrorMessage(const IAdService::Error& error) const;

    /// Owns every handler on the mediator's events, from Initialize to Cleanup.
    std::unique_ptr<HandlerScope> listening;
    bool loadingInterstitial = false;
};

} // namespace Corvane::inline Ads
