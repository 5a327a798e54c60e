#include "engine/sound/sound_system.h"
#include "platform/platform_screens.h"
#include "services/ads/ad_manager.h"
#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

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

struct Videos : testing::Test, EngineFixture {
    Videos() {
        Platform::Get().screens = screens;
        ServiceLocator::Bind(ads);
        ads->Initialize();
        ads->OnAdShowComplete.Add(this, [this] { heard += "complete;"; });
    }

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

TEST_F(Videos, EveryWayAVideoEndsCompletesItOnceAndGivesTheSoundBack) {
    struct Case {
        PlatformFaults faults;
        bool watched;
        const char* heard;
    };
    for (const Case& c : {Case{{}, false, "closed;complete;"}, Case{{}, true, "hard_currency;closed;complete;"},
                          Case{{.adClosesBeforeReward = true}, true, "closed;hard_currency;complete;"},
                          Case{{.adShowFails = true}, false, "[Mediation - 1]: There is no ad to show.;complete;"}}) {
        heard.clear();
        Platform::Get().faults = c.faults;
        Show();
        EXPECT_EQ(SoundSystem::Get().IsPaused(), !c.faults.adShowFails);
        if (c.watched) screens->watch();
        std::exchange(screens->close, {})();
        RunSeconds(1);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(ads->ShowingAd() || SoundSystem::Get().IsPaused());
    }
}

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

} // namespace
