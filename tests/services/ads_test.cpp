/*
 * Tests rewarded videos on two levels: through the ad manager with a screen the test controls by
 * hand, and through the mediation adapter with a mediator that records requests. Both write what
 * happens, in order, into one string or list, so a callback that is missing, doubled or out of
 * turn changes the result. The platform's screens and ads must be replaced before the manager is
 * initialized.
 */
#include "engine/sound/sound_system.h"
#include "platform/ad_service.h"
#include "platform/platform_screens.h"
#include "services/ads/ad_manager.h"
#include "services/ads/mediation_ad_platform.h"
#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

// Keeps the two callbacks of a clip instead of running them, so the test decides when the clip
// counts as watched and when it is closed. The other screens do nothing, and a purchase
// confirmation gets no answer.
struct ManualScreens : IPlatformScreens {
    void ShowClip(Action onWatched, Action onClosed) override {
        watch = onWatched;
        close = onClosed;
    }
    void ConfirmPurchase(const std::string&, const std::string&, Callback<bool>) override {}
    void ShowAchievements(const std::vector<PlatformAchievement>&) override {}

    Action watch;
    Action close;
};

// The engine fixture is a base class, so it is built before the members, and the scene object made
// for ads already has an engine to live in.
struct Videos : testing::Test, EngineFixture {
    Videos() {
        Platform::Get().screens = screens;
        ServiceLocator::Bind(ads);
        ads->Initialize();
        ads->OnAdShowComplete.Add(this, [this] { heard += "complete;"; });
    }

    // Each callback adds its word to heard, so the string shows both which ones ran and their
    // order. The frames let the request go through before the caller goes on.
    void Show(const std::string& placement = "WatchAndEarn") {
        ads->ShowRewardedVideo(
            placement, {this, [this](PlacementRewardPtr reward) { heard += reward->RewardType() + ";"; }},
            {this, [this] { heard += "closed;"; }}, {this, [this](const std::string& error) { heard += error + ";"; }});
        RunFrames();
    }

    std::shared_ptr<ManualScreens> screens = std::make_shared<ManualScreens>();
    Ref<AdManager> ads = SceneObject::Create("Ads")->AddComponent<AdManager>();
    std::string heard;
};

// A video ends with exactly one "complete;", after the reward, the closing or the error. If the
// clip closes before the reward is given, the reward is still heard before completion.
TEST_F(Videos, EveryWayAVideoEndsCompletesItOnceAndGivesTheSoundBack) {
    struct Case {
        PlatformFaults faults;
        bool watched;
        const char* heard;
        bool soundWasPaused = false;
    };
    for (const Case& c : {Case{{}, false, "closed;complete;"}, Case{{}, true, "hard_currency;closed;complete;"},
                          Case{{.adClosesBeforeReward = true}, true, "closed;hard_currency;complete;"},
                          Case{{.adShowFails = true}, false, "[Mediation - 1]: There is no ad to show.;complete;"},
                          Case{{}, true, "hard_currency;closed;complete;", true}}) {
        heard.clear();
        Platform::Get().faults = c.faults;
        // The last case starts with the sound already paused. It must stay paused when the ad is
        // over, so the state before the ad has to be restored, not simply switched on.
        SoundSystem::Get().SetPaused(c.soundWasPaused);
        Show();
        // Only an ad that is really shown pauses the sound; a failed one leaves it as it was.
        EXPECT_EQ(SoundSystem::Get().IsPaused(), !c.faults.adShowFails || c.soundWasPaused);
        if (c.watched) screens->watch();
        // The callback is emptied as it is called, so a round that shows no clip cannot run the
        // closing of the round before it.
        std::exchange(screens->close, {})();
        RunSeconds(1);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(ads->ShowingAd());
        EXPECT_EQ(SoundSystem::Get().IsPaused(), c.soundWasPaused);
    }
}

// A refusal reports an error and no completion. The third request adds nothing to the string
// because it starts a video that is never closed, and that is why the fourth is refused.
TEST_F(Videos, RequestsThatCannotBeServedAreRefused) {
    Show("Nowhere");
    Show("DefaultInterstitial");
    EXPECT_FALSE(ads->GetRewardForPlacement("DefaultInterstitial") || ads->GetRewardForPlacement("Nowhere") ||
                 ads->HasAdReadyForPlacement("Nowhere"));
    Show();
    Show();
    EXPECT_EQ(heard,
              "Placement Nowhere is not an rewarded video placement.;"
              "Placement DefaultInterstitial is not an rewarded video placement.;"
              "Already showing an ad, ignoring RewardedVideo request.;");

    EXPECT_TRUE(ads->HasAdReadyForPlacement("Game_Over"));
    Platform::Get().faults.networkOff = true;
    EXPECT_FALSE(ads->HasAdReadyForPlacement("Game_Over"));
}

/// A mediator that only notes what it is asked, and says what the test makes it say.
struct RecordingMediator : IAdService {
    void SetConsent(bool) override {}
    void SetClientSideCallbacks(bool) override { asked += "callbacks;"; }
    void SetNetworkStateTracking(bool) override { asked += "tracking;"; }
    void SetApplicationPaused(bool) override {}
    // The unit is not noted, so a test can tell how many were started but not which.
    void Start(const std::string&, Unit) override { asked += "start;"; }
    void ValidateIntegration() override {}
    // Always available, so readiness never holds a request back.
    bool IsAvailable(Unit) const override { return true; }
    void Show(Unit, const std::string&) override {}
    void LoadInterstitial() override { asked += "load;"; }
    std::optional<Placement> GetPlacementInfo(const std::string&) const override { return std::nullopt; }
    void RequestOfferwallCredits() override { asked += "credits;"; }

    std::string asked;
};

// Initialization sets the callbacks and the tracking before anything starts, then starts one unit
// for each of the three placement types, loads an interstitial and asks for credits.
TEST(MediationAdapter, LoadsOneInterstitialAtATimeAsksForCreditsFirstAndGrantsTheConfiguredReward) {
    EngineFixture fixture;
    const auto mediator = std::make_shared<RecordingMediator>();
    Platform::Get().ads = mediator;
    const auto manager = SceneObject::Create("Ads")->AddComponent<AdManager>(
        R"({"platforms": [{"id": "Mediation", "trustNetworkRewards": false,
                           "placementTypes": {"RewardedVideo": true, "Interstitial": true, "Offerwall": true}}],
            "rewards": [{"placementID": "Paid", "rewardType": "soft_currency", "rewardAmount": 5}]})",
        std::vector<Template<AbstractAdPlatform>>{
            {"Mediation", [](Ref<SceneObject> root) { return root->AddComponent<MediationAdPlatform>(); }}});
    ServiceLocator::Bind(manager);
    manager->Initialize();
    const auto platform = manager->GetAdManager<MediationAdPlatform>("Mediation");
    std::string& asked = mediator->asked;
    EXPECT_EQ(asked, "callbacks;tracking;start;start;start;load;credits;");

    asked.clear();
    platform->OnInterstitialClosed.Add(platform, [&] { asked += "closed;"; });
    platform->OnOfferwallClosed.Add(platform, [&] { asked += "closed;"; });
    // Asks the mediator for nothing, since the interstitial requested during initialization is
    // still on its way. Only after that one is ready and closed does the next call produce a
    // "load;".
    platform->LoadInterstitial();
    mediator->interstitial.OnReady();
    mediator->interstitial.OnClosed();
    platform->LoadInterstitial();
    // The credits are requested before the closing is passed on, so "credits;" stands in front of
    // "closed;".
    mediator->offerwall.OnClosed();
    EXPECT_EQ(asked, "closed;load;credits;closed;");

    std::vector<std::string> granted;
    platform->OnVideoComplete.Add(platform, [&](PlacementRewardPtr reward) {
        granted.push_back(reward ? Format("{0} {1}", reward->RewardType(), reward->RewardAmount()) : "none");
    });
    platform->OnVideoError.Add(platform, [&](const std::string& error) { granted.push_back(error); });
    // Network rewards are not trusted here, so the reported 99 hard_currency is replaced by the
    // configured 5 soft_currency. A placement without a configured reward still completes, but
    // with a null reward.
    mediator->rewardedVideo.OnRewarded({.name = "Paid", .rewardName = "hard_currency", .rewardAmount = 99});
    mediator->rewardedVideo.OnRewarded({.name = "Unpaid"});
    mediator->rewardedVideo.OnShowFailed({.code = 508, .description = "No fill"});
    EXPECT_EQ(granted, (std::vector<std::string>{"soft_currency 5", "none", "[Mediation - 508]: No fill"}));
}

} // namespace
