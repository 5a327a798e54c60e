/*
 * Checks the platform services as the game uses them without a network account: what outlives a
 * restart, how the log of events is kept short and which addresses are opened. Restarting means
 * stopping the engine, changing its setup and starting it again. Services are looked up anew after
 * that.
 */
#include "engine/core/files.h"
#include "engine/json/json_value.h"
#include "platform/analytics_service.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "support/engine_fixture.h"

namespace {

struct LocalServices : testing::Test, EngineFixture {
    static IGameServices& SignIn(EngineFixture& fixture) {
        IGameServices& services = *Platform::Get().gameServices;
        services.Activate();
        // No callback is passed; the frame that follows gives the sign-in time to finish.
        services.Authenticate({});
        fixture.RunFrames();
        return services;
    }
};

TEST_F(LocalServices, TheDeviceIdAndTheBestAchievementProgressOutliveARestart) {
    const std::string id = Platform::Get().device->UniqueIdentifier();
    SignIn(*this).ReportProgress("chef", 60);
    // The lower report comes last, so keeping the latest instead of the best would give 20.
    SignIn(*this).ReportProgress("chef", 20);
    RunFrames();

    StopEngine();
    // Another seed, so that an identifier drawn afresh would not match by chance of the same
    // random numbers.
    setup.seed = 2;
    StartEngine();
    EXPECT_EQ(Platform::Get().device->UniqueIdentifier(), id);
    double percent = 0;
    SignIn(*this).LoadAchievements({this, [&](const auto& loaded) { percent = loaded.at(0).percentCompleted; }});
    RunFrames();
    EXPECT_EQ(percent, 60);
}

TEST_F(LocalServices, TheAnalyticsLogIsRotated) {
    IAnalyticsService& analytics = *Platform::Get().analytics;
    analytics.Start("", "");
    for (int i = 0; i < 3; ++i) analytics.LogEvent("big", {{"padding", std::string(600'000, 'x')}});
    // The limit lies between one event of 600,000 bytes and two, so the current file holds one at
    // most.
    EXPECT_LT(Files::Size(dataFolder / "analytics.jsonl"), 700'000u);
    EXPECT_TRUE(Files::Exists(dataFolder / "analytics.jsonl.1"));
}

TEST_F(LocalServices, OnlyWebAndMailAddressesAreOpened) {
    for (const char* url : {"https://pantoro.example/help", "http://pantoro.example", "mailto:help@pantoro.example"})
        EXPECT_TRUE(IsOpenableAddress(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "mailto:a@b.example --help",
                            "https://pantoro.example/\n--help", "HTTPS://pantoro.example"}) {
        EXPECT_FALSE(IsOpenableAddress(url)) << url;
        EXPECT_FALSE(Platform::Get().device->OpenURL(url)) << url;
    }
}

} // namespace
