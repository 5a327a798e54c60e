#pragma once

#include "services/ads/abstract_ad_platform.h"

namespace Corvane::inline Ads {

/// One ad on screen, from the request until it completes. It turns its provider's events into the caller's
/// callbacks. The provider outlives it.
class AbstractAdShow : public Tracked {
public:
    virtual ~AbstractAdShow() = default;

    virtual bool PauseGameSound() const { return true; }
    virtual void InitiateAdShow() = 0;
    /// Stops listening to the provider.
    void CleanupAdShow() { Expire(); }
    /// Once a frame while it runs.
    virtual void Tick() {}

    Event<AbstractAdShow&> OnAdShowComplete;

protected:
    explicit AbstractAdShow(std::string placementID) : placementID(std::move(placementID)) {}
    void CallAdShowComplete() { OnAdShowComplete(*this); }
    /// A handler that tells the caller and then completes the show.
    template <class... Args>
    Callback<Args...> ThenComplete(Callback<Args...> callback);

    std::string placementID;
};

class InterstitialAdShow final : public AbstractAdShow {
public:
    InterstitialAdShow(std::string placementID, IInterstitialProvider& provider, Action onClosed,
                       AdErrorDelegate onError);

    void InitiateAdShow() override { provider.ShowInterstitial(placementID); }

private:
    IInterstitialProvider& provider;
};

/// Completes once both the reward and the close have come, in either order, or shortly after a close that no reward
/// follows.
class RewardedVideoAdShow final : public AbstractAdShow {
public:
    static constexpr float LATE_REWARD_GRACE_SECONDS = 0.5f;

    RewardedVideoAdShow(std::string placementID, IRewardedVideoProvider& provider, PlacementRewardDelegate onReward,
                        Action onClosed, AdErrorDelegate onError);

    void InitiateAdShow() override { provider.ShowRewardedVideo(placementID); }
    void Tick() override;

private:
    IRewardedVideoProvider& provider;
    bool videoComplete = false;
    bool rewardRewarded = false;
    float secondsSinceClose = 0;
};

class OfferwallAdShow final : public AbstractAdShow {
public:
    OfferwallAdShow(std::string placementID, IOfferwallProvider& provider, Action onOpen, Action onClosed,
                    AdErrorDelegate onError);

    bool PauseGameSound() const override { return false; }
    void InitiateAdShow() override { provider.ShowOfferwall(placementID); }

private:
    IOfferwallProvider& provider;
};

} // namespace Corvane::inline Ads
