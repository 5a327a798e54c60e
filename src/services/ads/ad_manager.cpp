/*
 * Chooses a platform for each ad request and runs one show at a time. Initialize turns the
 * configuration text into tables of placements, platforms and rewards, creates the platforms and
 * hands each its settings; until then the tables are empty and requests are refused. A show method
 * checks the request, wraps the chosen provider in a show object and keeps it in currentAdShow.
 * The show reports its own completion, which restores the sound and destroys it.
 */
#include "services/ads/ad_manager.h"

#include "engine/assets/assets.h"
#include "engine/sound/sound_system.h"
#include "framework/serialization/serialization_utils.h"
#include "services/ads/mediation_ad_platform.h"

namespace Corvane::inline Ads {
namespace {

// The provider interfaces are not bases of AbstractAdPlatform, so this casts across the object's
// real type. A platform that does not implement the interface counts as having nothing available.
template <class Provider>
bool Offers(AbstractAdPlatform& platform, bool (Provider::*isAvailable)() const) {
    const auto* provider = dynamic_cast<Provider*>(&platform);
    return provider && (provider->*isAvailable)();
}

// Matches a single kind exactly: None or a combination of flags is never ready.
bool IsReady(AbstractAdPlatform& platform, PlacementType type) {
    switch (type) {
        case PlacementType::Interstitial: return Offers(platform, &IInterstitialProvider::InterstitialAvaliable);
        case PlacementType::RewardedVideo: return Offers(platform, &IRewardedVideoProvider::RewardedVideoAvaliable);
        case PlacementType::Offerwall: return Offers(platform, &IOfferwallProvider::OfferwallAvaliable);
        default: return false;
    }
}

} // namespace

AdManager::AdManager()
    : AdManager(
          Assets::ReadData("AdConfig.json").value_or(""),
          {{"MediationAdPlatform", [](Ref<SceneObject> root) { return root->AddComponent<MediationAdPlatform>(); }}}) {}

AdManager::AdManager(std::string configText, std::vector<Template<AbstractAdPlatform>> platformTemplates)
    : defaultAdConfig(std::move(configText)), adPlatformTemplates(std::move(platformTemplates)) {}

void AdManager::Initialize() {
    if (initialized) return;
    try {
        DeserializeConfigFile(Json::ParseRecord(defaultAdConfig));
    } catch (const JsonError& error) {
        // Start-up goes on after a bad configuration. The lists are stored one after another, so
        // if a later one throws, those before it stay in use.
        Log::Error("Cannot read the ad configuration: {0}", error.what());
    }
    // The platforms must exist before the next loop, which looks them up by id. One without a
    // configuration entry is created but never chosen, because GetPlacementPlatforms walks the
    // configurations.
    for (const auto& platformTemplate : adPlatformTemplates) {
        const auto platform = platformTemplate.Instantiate(Object());
        platformMap[platform->PlatformID()] = platform;
    }
    for (const AdPlatformConfig& config : platformConfigurations) InitializePlatform(config);
    // Set even when the configuration failed, so a second call does not try again.
    initialized = true;
}

// For a repeated placement or reward id the last entry wins. Platforms keep their order in the
// list, which is also the order in which they are tried for an ad.
void AdManager::DeserializeConfigFile(const KeyedRecord& config) {
    using SerializationUtils::DeserializeObjectList;
    for (const auto& info : DeserializeObjectList<PlacementInfo>(config, "placements")) {
        placements[info->PlacementID()] = *info;
    }
    for (const auto& platform : DeserializeObjectList<AdPlatformConfig>(config, "platforms")) {
        platformConfigurations.push_back(*platform);
    }
    for (const auto& reward : DeserializeObjectList<PlacementReward>(config, "rewards")) {
        defaultPlacementRewards[reward->PlacementID()] = reward;
    }
}

void AdManager::InitializePlatform(const AdPlatformConfig& config) {
    const auto platform = ValueOr(platformMap, config.PlatformID());
    if (!platform)
        return Log::Error("Cannot find a platform instance for ad platform with ID: {0}", config.PlatformID());
    platform->Initialize(config);

    auto* offerwall = dynamic_cast<IOfferwallProvider*>(platform.Get());
    // Offerwall rewards are followed only if the platform implements the interface and its
    // configuration turns the kind on.
    if (!offerwall || !platform->SupportsPlacementType(PlacementType::Offerwall)) return;
    // Subscribing comes before the check, so a reward that is reported during the call itself is
    // not missed.
    offerwall->OnOfferwallRewardAvaliable.Add(
        this, [this](const OfferwallReward& reward) { OnOfferwallRewardRecieved(reward); });
    offerwall->CheckForOfferwallReward();
}

void AdManager::FrameStep() {
    // Tick may complete the show and so destroy it; do not use the show after this call.
    if (currentAdShow) currentAdShow->Tick();
}

void AdManager::DestroyStep() {
    // The show goes first because it holds a reference to a provider that is one of the platforms
    // released below.
    currentAdShow.reset();
    for (const auto& [id, platform] : platformMap) platform->Cleanup();
    platformMap.clear();
}

// The pointer leads into the placements table and is not owned by the caller.
const PlacementInfo* AdManager::GetPlacementInfo(const std::string& placementID) const {
    if (const auto found = placements.find(placementID); found != placements.end()) return &found->second;
    Log::Error("Can't find a placement with ID of: {0}", placementID);
    return nullptr;
}

std::vector<Ref<AbstractAdPlatform>> AdManager::GetPlacementPlatforms(const PlacementInfo& placement) const {
    std::vector<Ref<AbstractAdPlatform>> eligible;
    for (const AdPlatformConfig& config : platformConfigurations) {
        // An exclusive placement goes by platform id alone and ignores the configured types; any
        // other goes by type alone. If a placement is exclusive to "A", a platform "B" that
        // supports its type is still left out.
        const bool fits = placement.IsExclusive() ? placement.ExclusivePlatforms().contains(config.PlatformID())
                                                  : HasAll(config.PlacementTypes(), placement.GetPlacementType());
        if (const auto platform = ValueOr(platformMap, config.PlatformID()); fits && platform)
            eligible.push_back(platform);
    }
    return eligible;
}

// The configuration order is the priority: with platforms A and B both eligible, B is used only
// while A has nothing ready.
AbstractAdPlatform* AdManager::FindReadyPlatform(const PlacementInfo& placement) const {
    for (const auto& platform : GetPlacementPlatforms(placement)) {
        if (IsReady(*platform, placement.GetPlacementType())) return platform.Get();
    }
    return nullptr;
}

// Does not look at whether an ad is already on screen, so a true result can still be followed by a
// busy refusal.
bool AdManager::HasAdReadyForPlacement(const std::string& placementID) const {
    const PlacementInfo* placement = GetPlacementInfo(placementID);
    return placement && FindReadyPlatform(*placement);
}

PlacementRewardPtr AdManager::GetRewardForPlacement(const std::string& placementID) const {
    const PlacementInfo* placement = GetPlacementInfo(placementID);
    if (!placement) return nullptr;
    if (!HasAll(placement->GetPlacementType(), PlacementType::RewardedVideo)) {
        Log::Error("PlacementID {0} is not a rewarded placement.", placementID);
        return nullptr;
    }
    const PlacementRewardPtr configured = GetPlacementReward(placementID);
    const auto platforms = GetPlacementPlatforms(*placement);
    // The provider stays null if no platform is eligible or the first one does not serve rewarded
    // videos; the configured reward is then the answer.
    const auto* provider = platforms.empty() ? nullptr : dynamic_cast<IRewardedVideoProvider*>(platforms.front().Get());
    const PlacementRewardPtr offered = provider ? provider->GetRewardInfoForPlacement(placementID) : nullptr;
    return offered ? offered : configured;
}

PlacementRewardPtr AdManager::GetPlacementReward(const std::string& placementID) const {
    PlacementRewardPtr reward = ValueOr(defaultPlacementRewards, placementID);
    if (!reward) Log::Error("Can't find a default placement reward with ID of: {0}", placementID);
    return reward;
}

/// The platform that can show the ad now, which is then known to be that type's provider.
AbstractAdPlatform* AdManager::AdmitRequest(const std::string& placementID, PlacementType type, Refusals refusals,
                                            const AdErrorDelegate& onError) const {
    // Both refusals call onError at once, before the caller's show method has returned.
    if (ShowingAd()) {
        onError(refusals.busy);
        return nullptr;
    }
    const PlacementInfo* placement = GetPlacementInfo(placementID);
    // The type has to be equal here, not merely contain the wanted flag.
    if (!placement || placement->GetPlacementType() != type) {
        onError(Format(refusals.wrongType, placementID));
        return nullptr;
    }
    return FindReadyPlatform(*placement);
}

void AdManager::ShowRewardedVideo(const std::string& placementID, PlacementRewardDelegate onVideoComplete,
                                  Action videoClosed, AdErrorDelegate onError) {
    constexpr Refusals REFUSALS{"Already showing an ad, ignoring RewardedVideo request.",
                                "Placement {0} is not an rewarded video placement."};
    if (auto* platform = AdmitRequest(placementID, PlacementType::RewardedVideo, REFUSALS, onError)) {
        // The cast to a reference would throw on a mismatch, but AdmitRequest only returns a
        // platform whose provider of this type has just answered that it is available.
        SetNewAdShow(std::make_unique<RewardedVideoAdShow>(
            placementID, dynamic_cast<IRewardedVideoProvider&>(*platform), onVideoComplete, videoClosed, onError));
    }
}

void AdManager::ShowInterstitial(const std::string& placementID, Action onInterstitialClosed, AdErrorDelegate onError) {
    constexpr Refusals REFUSALS{"Already showing an ad, ignoring interstitial request.",
                                "Placement {0} is not an interstitial placement."};
    if (auto* platform = AdmitRequest(placementID, PlacementType::Interstitial, REFUSALS, onError)) {
        SetNewAdShow(std::make_unique<InterstitialAdShow>(placementID, dynamic_cast<IInterstitialProvider&>(*platform),
                                                          onInterstitialClosed, onError));
    }
}

void AdManager::ShowOfferwall(const std::string& placementID, Action onOfferwallOpen, Action onOfferwallClosed,
                              AdErrorDelegate onError) {
    constexpr Refusals REFUSALS{"Already showing an ad, ignoring offerwall request.",
                                "Placement {0} is not an offerwall placement."};
    if (auto* platform = AdmitRequest(placementID, PlacementType::Offerwall, REFUSALS, onError)) {
        SetNewAdShow(std::make_unique<OfferwallAdShow>(placementID, dynamic_cast<IOfferwallProvider&>(*platform),
                                                       onOfferwallOpen, onOfferwallClosed, onError));
    }
}

// Asks each platform that implements the interface, whatever its configuration says. Only
// platforms that InitializePlatform subscribed to pass their rewards on to
// OnOfferwallRewardRecieved.
void AdManager::CheckForOfferwallRewards() {
    for (const auto& [id, platform] : platformMap) {
        if (auto* offerwall = dynamic_cast<IOfferwallProvider*>(platform.Get())) offerwall->CheckForOfferwallReward();
    }
}

// InitiateAdShow has to come last. A provider may report failure from inside that call, which runs
// HandleAdShowComplete and destroys the show, so by then the handler must be attached and the
// sound state saved.
void AdManager::SetNewAdShow(std::unique_ptr<AbstractAdShow> show) {
    currentAdShow = std::move(show);
    currentAdShow->OnAdShowComplete.Add(this, &AdManager::HandleAdShowComplete);
    OnAdShowStarted();
    // Remembered before pausing, so sound that was already paused stays paused after the ad.
    preAdShowAudioState = SoundSystem::Get().IsPaused();
    if (currentAdShow->PauseGameSound()) SoundSystem::Get().SetPaused(true);
    currentAdShow->InitiateAdShow();
}

// Listening stops first, so no later provider event reaches a finished show. ShowingAd is still
// true while OnAdShowComplete runs, so a listener that asks for another ad there is refused as
// busy. The reset comes last because it destroys the object that the parameter refers to.
void AdManager::HandleAdShowComplete(AbstractAdShow& show) {
    show.CleanupAdShow();
    OnAdShowComplete();
    if (show.PauseGameSound()) SoundSystem::Get().SetPaused(preAdShowAudioState);
    currentAdShow.reset();
}

} // namespace Corvane::inline Ads
