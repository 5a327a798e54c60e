/*
 * Plays a clip through the platform's screens and raises the same events that a caller of the ad
 * interface listens for. Public requests are posted to the engine, and the posted step either
 * raises a failure event or starts the clip. The clip's callbacks then raise the remaining events.
 * Platform faults can block an ad, make it fail or move its reward behind its closing.
 */
#include "platform/local/local_ads.h"

#include "engine/core/engine.h"
#include "platform/platform_screens.h"

bool LocalAds::IsAvailable(Unit unit) const {
    const Platform& platform = Platform::Get();
    if (platform.faults.networkOff || !platform.screens || !startedUnits.contains(unit)) return false;
    // A rewarded video needs only its unit started, an interstitial also a finished load. An
    // offerwall falls through to false.
    return unit == Unit::RewardedVideo || (unit == Unit::Interstitial && interstitialLoaded);
}

void LocalAds::Show(Unit unit, const std::string& placementName) {
    Engine::Post({this, [=, this] {
                      // Availability is tested when the posted step runs, as it may have changed
                      // since the caller asked. An offerwall always ends in its failure event
                      // here.
                      if (!IsAvailable(unit) || Platform::Get().faults.adShowFails) {
                          return ShowFailedEvent(unit)({.code = 1, .description = "There is no ad to show."});
                      }
                      unit == Unit::RewardedVideo ? PlayRewardedVideo(placementName) : PlayInterstitial();
                  }});
}

void LocalAds::LoadInterstitial() {
    Engine::Post({this, [this] {
                      interstitialLoaded = true;
                      interstitial.OnReady();
                  }});
}

void LocalAds::RequestOfferwallCredits() {
    Engine::Post({this, [this] { offerwall.OnCredited({}); }});
}

void LocalAds::PlayRewardedVideo(const std::string& placementName) {
    rewardedVideo.OnOpened();
    rewardedVideo.OnStarted();

    const Action reward(this, [this, placementName] { rewardedVideo.OnRewarded({.name = placementName}); });
    // Shared because both callbacks below capture by value: what `watched` stores here must be
    // seen by `closed`.
    const auto lateReward = std::make_shared<Action>();
    const Action watched(this, [=, this] {
        rewardedVideo.OnEnded();
        if (Platform::Get().faults.adClosesBeforeReward) {
            *lateReward = reward;
        } else {
            reward();
        }
    });
    const Action closed(this, [=, this] {
        rewardedVideo.OnClosed();
        // Posted after OnClosed, so that a held-back reward arrives once the closing has been
        // handled. The action is still empty if `watched` stored nothing.
        Engine::Post(*lateReward);
    });
    Platform::Get().screens->ShowClip(watched, closed);
}

void LocalAds::PlayInterstitial() {
    // One load pays for one showing.
    interstitialLoaded = false;
    interstitial.OnOpened();
    interstitial.OnShowSucceeded();
    Platform::Get().screens->ShowClip({}, {this, [this] { interstitial.OnClosed(); }});
}

// Returns a reference, so that the caller raises the service's own event and reaches its
// listeners.
Event<const IAdService::Error&>& LocalAds::ShowFailedEvent(Unit unit) {
    if (unit == Unit::RewardedVideo) return rewardedVideo.OnShowFailed;
    return unit == Unit::Interstitial ? interstitial.OnShowFailed : offerwall.OnShowFailed;
}
