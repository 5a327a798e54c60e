/*
 * Sets the contract between the game and whatever shows its ads. Requests go in through the
 * virtual methods, and the outcome of a Show comes back through the event group of its unit, as
 * Show itself returns nothing. A unit is started first, then tested with IsAvailable, then shown.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/platform.h"

/// The ad mediator: rewarded videos, interstitials and an offerwall, each asked for by placement name.
class IAdService {
public:
    enum class Unit { Offerwall, RewardedVideo, Interstitial };

    struct Error {
        int code = 0;
        std::string description;
    };

    struct Placement {
        std::string name;
        std::string rewardName;
        int rewardAmount = 0;
    };

    struct Credits {
        int credits = 0;
        int totalCredits = 0;
    };

    struct RewardedVideoEvents {
        Event<> OnOpened, OnStarted, OnEnded, OnClosed;
        // May arrive after OnClosed as well as before it, so a listener must not take closing to
        // mean that no reward will follow.
        Event<const Placement&> OnRewarded;
        Event<const Error&> OnShowFailed;
    };

    struct InterstitialEvents {
        Event<> OnReady, OnOpened, OnShowSucceeded, OnClosed;
        Event<const Error&> OnLoadFailed, OnShowFailed;
    };

    struct OfferwallEvents {
        Event<> OnOpened, OnClosed;
        Event<const Credits&> OnCredited;
        Event<const Error&> OnShowFailed, OnCreditsFailed;
    };

    virtual ~IAdService() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual void SetNetworkStateTracking(bool on) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual void Start(const std::string& appKey, Unit unit) = 0;
    virtual void ValidateIntegration() = 0;

    virtual bool IsAvailable(Unit unit) const = 0;
    virtual void Show(Unit unit, const std::string& placementName) = 0;
    // LocalAds spends the loaded interstitial on each showing, so a new load is needed before the
    // next one.
    virtual void LoadInterstitial() = 0;
    // Empty when the service knows nothing of the placement, as with LocalAds, so callers need a
    // reward of their own to fall back on.
    virtual std::optional<Placement> GetPlacementInfo(const std::string& placementName) const = 0;
    virtual void RequestOfferwallCredits() = 0;

    RewardedVideoEvents rewardedVideo;
    InterstitialEvents interstitial;
    OfferwallEvents offerwall;
};
