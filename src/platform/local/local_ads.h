#pragma once

#include <set>

#include "platform/ad_service.h"

/// Shows the game's own house clip as its rewarded video and its interstitial. It has no offerwall, and knows no
/// rewards, so the game's configuration decides them.
class LocalAds final : public IAdService, public Tracked {
public:
    void SetConsent(bool) override {}
    void SetClientSideCallbacks(bool) override {}
    void SetNetworkStateTracking(bool) override {}
    void SetApplicationPaused(bool) override {}
    void Start(const std::string&, Unit unit) override { startedUnits.insert(unit); }
    void ValidateIntegration() override {}

    bool IsAvailable(Unit unit) const override;
    void Show(Unit unit, const std::string& placementName) override;
    void LoadInterstitial() override;
    std::optional<Placement> GetPlacementInfo(const std::string&) const override { return std::nullopt; }
    void RequestOfferwallCredits() override;

private:
    void PlayRewardedVideo(const std::string& placementName);
    void PlayInterstitial();
    Event<const Error&>& ShowFailedEvent(Unit unit);

    std::set<Unit> startedUnits;
    bool interstitialLoaded = false;
};
