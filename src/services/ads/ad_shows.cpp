/*
 * Connects a provider's events to the caller's callbacks and decides when each kind of show is
 * over. The constructors subscribe, and the manager starts the ad afterwards. Reporting completion
 * makes the manager destroy the show, so it is the last thing a handler does with it.
 */
#include "services/ads/ad_shows.h"

#include "engine/core/time.h"

namespace Corvane::inline Ads {

template <class... Args>
Callback<Args...> AbstractAdShow::ThenComplete(Callback<Args...> callback) {
    // The callback runs while the show is still the current one, so a request for another ad from
    // inside it is refused as busy.
    return {this, [this, callback](Args... args) {
                callback(args...);
                CallAdShowComplete();
            }};
}

InterstitialAdShow::InterstitialAdShow(std::string placementID, IInterstitialProvider& provider, Action onClosed,
                                       AdErrorDelegate onError)
    : AbstractAdShow(std::move(placementID)), provider(provider) {
    provider.OnInterstitialClosed.Add(ThenComplete(onClosed));
    provider.OnInterstitialShowFailed.Add(ThenComplete(onError));
}

RewardedVideoAdShow::RewardedVideoAdShow(std::string placementID, IRewardedVideoProvider& provider,
                                         PlacementRewardDelegate onReward, Action onClosed, AdErrorDelegate onError)
    : AbstractAdShow(std::move(placementID)), provider(provider) {
    provider.OnVideoComplete.Add(this, [this, onReward](PlacementRewardPtr reward) {
        onReward(std::move(reward));
        rewardRewarded = true;
        // A reward that comes before the close only sets the flag; the close handler then
        // completes the show.
        if (videoComplete) CallAdShowComplete();
    });
    provider.OnVideoClosed.Add(this, [this, onClosed] {
        onClosed();
        videoComplete = true;
        if (rewardRewarded) CallAdShowComplete();
    });
    provider.OnVideoError.Add(ThenComplete(onError));
}

// Counts only after a close without a reward. With frames of 0.25 seconds the show completes on
// the second one, 0.25 + 0.25 = 0.5. Unscaled time keeps the wait independent of the game's time
// scale.
void RewardedVideoAdShow::Tick() {
    if (!videoComplete) return;
    secondsSinceClose += Time::UnscaledDeltaTime();
    if (secondsSinceClose >= LATE_REWARD_GRACE_SECONDS) CallAdShowComplete();
}

OfferwallAdShow::OfferwallAdShow(std::string placementID, IOfferwallProvider& provider, Action onOpen, Action onClosed,
                                 AdErrorDelegate onError)
    : AbstractAdShow(std::move(placementID)), provider(provider) {
    // Completing destroys the show, so nothing after it may touch a member.
    provider.OnOfferwallOpened.Add(this, onOpen);
    provider.OnOfferwallClosed.Add(this, [this, onClosed] {
        // Completing first clears the manager's current show, so onClosed can already ask for
        // another ad.
        CallAdShowComplete();
        onClosed();
    });
    provider.OnOfferwallShowFailed.Add(this, [this, onError](const std::string& error) {
        CallAdShowComplete();
        onError(error);
    });
}

} // namespace Corvane::inline Ads
