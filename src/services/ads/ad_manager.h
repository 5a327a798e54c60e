#pragma once

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "framework/core/service_locator.h"
#include "services/ads/ad_shows.h"

namespace Corvane::inline Ads {

/// Shows ads by placement id, whichever network serves them, one at a time and with the game's sound paused.
/// Lives for the whole run. Offer an ad only while HasAdReadyForPlacement says so: a request that finds none ready
/// calls nothing back.
class AdManager : public Component {
public:
    static constexpr ServiceAttribute SERVICE{"AdManager"};

    /// The game's own: AdConfig.json and the mediation platform.
    AdManager();
    AdManager(std::string configText, std::vector<Template<AbstractAdPlatform>> platformTemplates);

    void Initialize();

    bool HasAdReadyForPlacement(const std::string& placementID) const;
    bool ShowingAd() const { return currentAdShow != nullptr; }
    const PlacementInfo* GetPlacementInfo(const std::string& placementID) const;
    /// The reward to promise before a video: the network's if it names one, else the configuration's.
    PlacementRewardPtr GetRewardForPlacement(const std::string& placementID) const;
    /// The configuration's reward.
    PlacementRewardPtr GetPlacementReward(const std::string& placementID) const;

    /// The reward and the close come in either order; a video that is closed early brings only the close.
    void ShowRewardedVideo(const std::string& placementID, PlacementRewardDelegate onVideoComplete, Action videoClosed,
                           AdErrorDelegate onError);
    void ShowInterstitial(const std::string& placementID, Action onInterstitialClosed, AdErrorDelegate onError);
    void ShowOfferwall(const std::string& placementID, Action onOfferwallOpen, Action onOfferwallClosed,
                       AdErrorDelegate onError);
    void CheckForOfferwallRewards();

    template <class T>
    Ref<T> GetAdManager(const std::string& platformID) const {
        const auto platform = ValueOr(platformMap, platformID);
        if (!platform) Log::Error("Cannot find an ad platform with request ID of: {0}", platformID);
        return platform.template As<T>();
    }

    Event<> OnAdShowStarted;
    Event<> OnAdShowComplete;
    Event<const OfferwallReward&> OnOfferwallRewardRecieved;

private:
    struct Refusals {
        const char* busy;
        const char* wrongType;
    };

    void FrameStep() override;
    void DestroyStep() override;

    void DeserializeConfigFile(const KeyedRecord& config);
    void InitializePlatform(const AdPlatformConfig& config);
    std::vector<Ref<AbstractAdPlatform>> GetPlacementPlatforms(const PlacementInfo& placement) const;
    AbstractAdPlatform* FindReadyPlatform(const PlacementInfo& placement) const;
    AbstractAdPlatform* AdmitRequest(const std::string& placementID, PlacementType type, Refusals refusals,
                                     const AdErrorDelegate& onError) const;
    void SetNewAdShow(std::unique_ptr<AbstractAdShow> show);
    void HandleAdShowComplete(AbstractAdShow& show);

    std::string defaultAdConfig;
    std::vector<Template<AbstractAdPlatform>> adPlatformTemplates;
    OrderedMap<std::string, Ref<AbstractAdPlatform>> platformMap;
    OrderedMap<std::string, PlacementInfo> placements;
    std::vector<AdPlatformConfig> platformConfigurations;
    OrderedMap<std::string, PlacementRewardPtr> defaultPlacementRewards;
    std::unique_ptr<AbstractAdShow> currentAdShow;
    bool preAdShowAudioState = true;
    bool initialized = false;
};

} // namespace Corvane::inline Ads
