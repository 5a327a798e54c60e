/*
 * Joins the game's offerwall, rewarded video and interstitial interfaces to the one mediation
 * service that Platform holds. Requests go straight to the service, and its results come back as
 * events, which the ListenTo methods pass on to the events this class inherits or turn into
 * follow-up requests. The handlers all hang on one scope, so Initialize must make that scope
 * before it listens, and Cleanup lets them go together by dropping it. Both directions meet in the
 * interstitial flag, which LoadInterstitial sets and the load handlers clear.
 */
#include "services/ads/mediation_ad_platform.h"

#include "app/settings.h"
#include "services/ads/ad_manager.h"

namespace Corvane::inline Ads {
namespace {

using Unit = IAdService::Unit;

IAdService& Mediator() {
    return *Platform::Get().ads;
}

// Takes the reward as the network states it, with no look at the game's own figures.
PlacementRewardPtr RewardOf(const IAdService::Placement& placement) {
    return std::make_shared<PlacementReward>(placement.name, placement.rewardName, placement.rewardAmount);
}

} // namespace

void MediationAdPlatform::Initialize(const AdPlatformConfig& config) {
    AbstractAdPlatform::Initialize(config);
    // The ListenTo methods below pass this scope to each handler they add, so it has to exist
    // first.
    listening = std::make_unique<HandlerScope>();
    IAdService& mediator = Mediator();
    mediator.SetClientSideCallbacks(true);
    mediator.SetNetworkStateTracking(true);

    const std::string appKey = Settings::Get("androidAppKey");
    mediator.Start(appKey, Unit::Offerwall);
    ListenToOfferwall(mediator.offerwall);
    mediator.Start(appKey, Unit::RewardedVideo);
    ListenToRewardedVideo(mediator.rewardedVideo);
    mediator.Start(appKey, Unit::Interstitial);
    ListenToInterstitial(mediator.interstitial);
    // Comes after the listening, because only the ready and failed handlers clear the loading
    // flag. A result that came before them would leave it set and block later loads.
    LoadInterstitial();
}

void MediationAdPlatform::Cleanup() {
    AbstractAdPlatform::Cleanup();
    listening.reset();
}

void MediationAdPlatform::ValidateIntegration() {
    Mediator().ValidateIntegration();
}

void MediationAdPlatform::PauseStep(bool paused) {
    Mediator().SetApplicationPaused(paused);
}

bool MediationAdPlatform::OfferwallAvaliable() const {
    return Mediator().IsAvailable(Unit::Offerwall);
}

void MediationAdPlatform::CheckForOfferwallReward() {
    Mediator().RequestOfferwallCredits();
}

void MediationAdPlatform::ShowOfferwall(const std::string& placementID) {
    Mediator().Show(Unit::Offerwall, placementID);
}

bool MediationAdPlatform::RewardedVideoAvaliable() const {
    return Mediator().IsAvailable(Unit::RewardedVideo);
}

void MediationAdPlatform::ShowRewardedVideo(const std::string& placementID) {
    Mediator().Show(Unit::RewardedVideo, placementID);
}

PlacementRewardPtr MediationAdPlatform::GetRewardInfoForPlacement(const std::string& placementID) const {
    const auto placement = Mediator().GetPlacementInfo(placementID);
    // Null when the mediator has no information for this ID, so callers must check.
    return placement ? RewardOf(*placement) : nullptr;
}

bool MediationAdPlatform::InterstitialAvaliable() const {
    return Mediator().IsAvailable(Unit::Interstitial);
}

void MediationAdPlatform::LoadInterstitial() {
    // The exchange sets the flag and returns its old value: the first call gets false and loads,
    // and a second call during that load gets true and does nothing.
    if (!std::exchange(loadingInterstitial, true)) Mediator().LoadInterstitial();
}

void MediationAdPlatform::ShowInterstitial(const std::string& placementID) {
    Mediator().Show(Unit::Interstitial, placementID);
}

void MediationAdPlatform::ListenToOfferwall(IAdService::OfferwallEvents& events) {
    Relay(events.OnOpened, OnOfferwallOpened);
    // Closing the wall is the moment when credits may have been earned, so they are asked for at
    // once and not left to the next check.
    events.OnClosed.Add(listening.get(), [this] { CheckForOfferwallReward(); });
    Relay(events.OnClosed, OnOfferwallClosed);
    Relay(events.OnShowFailed, OnOfferwallShowFailed);
    events.OnCredited.Add(listening.get(), [this](const IAdService::Credits& earned) {
        OnOfferwallRewardAvaliable({PlatformID(), earned.credits, earned.totalCredits});
    });
    LogErrors(events.OnCreditsFailed);
}

void MediationAdPlatform::ListenToRewardedVideo(IAdService::RewardedVideoEvents& events) {
    Relay(events.OnOpened, OnVideoOpen);
    Relay(events.OnClosed, OnVideoClosed);
    Relay(events.OnStarted, OnVideoStart);
    Relay(events.OnEnded, OnVideoEnd);
    Relay(events.OnShowFailed, OnVideoError);
    // The event says which placement was watched; what it pays is settled by GrantedReward.
    events.OnRewarded.Add(
        listening.get(), [this](const IAdService::Placement& placement) { OnVideoComplete(GrantedReward(placement)); });
}

void MediationAdPlatform::ListenToInterstitial(IAdService::InterstitialEvents& events) {
    // Shared by success and failure, so that a failed load also frees the flag. Failure starts no
    // new load by itself.
    const auto loadEnded = [this] { loadingInterstitial = false; };
    events.OnReady.Add(listening.get(), loadEnded);
    events.OnLoadFailed.Add(listening.get(), loadEnded);
    LogErrors(events.OnLoadFailed);
    Relay(events.OnOpened, OnInterstitialOpened);
    Relay(events.OnClosed, OnInterstitialClosed);
    // The shown interstitial is used up, so the next one is fetched as soon as it closes.
    events.OnClosed.Add(listening.get(), [this] { LoadInterstitial(); });
    Relay(events.OnShowSucceeded, OnInterstitialShowSucceeded);
    Relay(events.OnShowFailed, OnInterstitialShowFailed);
}

// The target is held by reference until the scope goes, so it must live at least that long.
void MediationAdPlatform::Relay(Event<>& from, Event<>& to) {
    from.Add(listening.get(), [&to] { to(); });
}

void MediationAdPlatform::Relay(Event<const IAdService::Error&>& from, Event<const std::string&>& to) {
    from.Add(listening.get(), [this, &to](const IAdService::Error& error) { to(CreateErrorMessage(error)); });
}

void MediationAdPlatform::LogErrors(Event<const IAdService::Error&>& from) {
    from.Add(listening.get(), [this](const IAdService::Error& error) { Log::Error(CreateErrorMessage(error)); });
}

// If the network is trusted, its name and amount count. Otherwise only the placement name is used:
// when the network says 50 and AdManager has 20 for that placement, 20 is paid.
PlacementRewardPtr MediationAdPlatform::GrantedReward(const IAdService::Placement& placement) const {
    if (TrustAdNetworkRewards()) return RewardOf(placement);
    return ServiceLocator::Get<AdManager>()->GetPlacementReward(placement.name);
}

// Code 7 with the description "No fill" gives "[Mediation - 7]: No fill".
std::string MediationAdPlatform::CreateErrorMessage(const IAdService::Error& error) const {
    return Format("[{0} - {1}]: {2}", PlatformID(), error.code, error.description);
}

} // namespace Corvane::inline Ads
