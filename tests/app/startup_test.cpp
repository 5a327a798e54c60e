/*
 * Starts the whole game, often several times in one test, and checks what a start shows, remembers
 * and leaves alone until the player consents. Launch restarts the engine with a device language
 * and a network state, starts the game and lets it run for half a second. What one launch saves in
 * the data folder is found by the next, which is how the tests see consent, language and muting
 * persist. Tests that need a running game accept the legal popup and then wait for the first
 * scene, for which Play is the short form.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/audio/audio_manager.h"
#include "app/game.h"
#include "app/language/language_manager.h"
#include "app/loading/truck_loading_screen.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/popups/legal_popup.h"
#include "app/streaming/streamed_resource.h"
#include "app/widgets/disablers.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "framework/popups/popup_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "progression/data_manager.h"
#include "support/engine_fixture.h"

using namespace Corvane;
using testing::IsEmpty;

namespace {

/// Passes pings on, counting them.
struct CountingNetwork : INetwork {
    explicit CountingNetwork(std::shared_ptr<INetwork> network) : network(std::move(network)) {}

    std::shared_ptr<const Ping> StartPing(const std::string& address) override {
        ++pings;
        return network->StartPing(address);
    }

    std::shared_ptr<INetwork> network;
    int pings = 0;
};

struct Startup : testing::Test, EngineFixture {
    void Launch(const std::string& language = "en", bool online = true) {
        StopEngine();
        setup.language = language;
        StartEngine();
        // Set between the engine and the game, so that the game is offline from its very start.
        Platform::Get().faults.networkOff = !online;
        StartGame();
        RunSeconds(0.5f);
    }

    static Ref<LegalPopup> Legal() { return Scenes::Get().FindComponent<LegalPopup>(); }

    bool ReachesFirstScene() {
        const auto navigation = ServiceLocator::Get<NavigationSceneManager>();
        // A current scene alone is not enough, as it may still be loading. The result is false if
        // the limit runs out first.
        return RunUntil([&] { return navigation->CurrentScene() && !navigation->IsLoadingScene(); }, 20);
    }

    void Play() {
        Launch();
        Legal()->AcceptLegalPopup();
        ASSERT_TRUE(ReachesFirstScene());
    }
};

} // namespace

TEST_F(Startup, TheFirstStartWaitsForConsentInTheDevicesLanguageAndTheSecondDoesNot) {
    Launch("de");
    // The wrapper passes pings on, so the game behaves as before while the five seconds without
    // consent can be shown to send none.
    const auto network = std::make_shared<CountingNetwork>(Platform::Get().network);
    Platform::Get().network = network;
    RunSeconds(5);
    ASSERT_TRUE(Legal());
    EXPECT_THAT(Legal()->Object().GetComponentsInChildren<Text>(),
                testing::Contains(testing::Truly([](const auto& text) { return text->GetText() == "Akzeptieren"; })));
    // Until the terms are accepted, the player's data stays unread, no analytics file is written
    // and no ping goes out.
    EXPECT_FALSE(ServiceLocator::Get<DataManager>()->Initialized());
    EXPECT_FALSE(Files::Exists(dataFolder / "analytics.jsonl"));
    EXPECT_EQ(network->pings, 0);

    Legal()->AcceptLegalPopup();
    ASSERT_TRUE(ReachesFirstScene());
    EXPECT_GT(network->pings, 0);
    EXPECT_EQ(Files::Read(dataFolder / "PrivacyPolicyAccepted"), R"({"acceptedPrivacyPolicy":true})");
    EXPECT_TRUE(Scenes::Get().GetSceneByName("Static"));
    EXPECT_FALSE(Scenes::Get().GetSceneByName("Startup"));

    // The device now speaks French, yet the game stays in German, because the language of the
    // first start was kept.
    Launch("fr");
    EXPECT_FALSE(Legal());
    EXPECT_TRUE(ReachesFirstScene());
    EXPECT_EQ(ServiceLocator::Get<LanguageManager>()->GetCurrentLanguage()->ID(), "de-DE");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Startup, TheFirstSceneOpensOffline) {
    // An empty file already counts as consent, so no popup stands between this launch and the
    // first scene.
    ASSERT_TRUE(Files::Write(dataFolder / "PrivacyPolicyAccepted", ""));
    Launch("en", false);
    EXPECT_TRUE(ReachesFirstScene());
}

TEST_F(Startup, ConsentThatCannotBeSavedCountsForThisRunOnly) {
    Launch();
    // A folder in the file's place makes the write fail even for the superuser.
    ASSERT_TRUE(Files::CreateFolder(dataFolder / "PrivacyPolicyAccepted"));
    Legal()->AcceptLegalPopup();
    EXPECT_TRUE(ReachesFirstScene());
    EXPECT_TRUE(log.Contains("privacy terms could not be saved"));

    // Removes the empty folder, so that the next launch finds no consent and has to ask again.
    std::filesystem::remove(dataFolder / "PrivacyPolicyAccepted");
    Launch();
    EXPECT_TRUE(Legal());
}

TEST_F(Startup, TheDevicesLanguageHeadsTheListOrElseEnglishDoes) {
    // Portuguese and Dutch are not on offer, so English leads for them. Behind the leading
    // language the others stand in the order of their IDs.
    const std::pair<std::string, std::string> cases[] = {
        {"ja", "ja-JP de-DE en-US fr-FR "}, {"pt", "en-US de-DE fr-FR ja-JP "}, {"nl", "en-US de-DE fr-FR ja-JP "}};
    for (const auto& [device, expected] : cases) {
        Launch(device);
        const auto languages = ServiceLocator::Get<LanguageManager>();
        std::string listed;
        for (const auto& language : languages->GetAllAvailableLanguageData()) listed += language->ID() + " ";
        EXPECT_EQ(listed, expected);
        EXPECT_TRUE(expected.starts_with(languages->GetCurrentLanguage()->ID()));
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Startup, MutingIsRememberedAtTheNextStart) {
    Play();
    ServiceLocator::Get<AudioManager>()->SetMusicMuted(true);
    Launch();
    EXPECT_TRUE(ServiceLocator::Get<AudioManager>()->MusicPlayer()->Mute());
    // Shows that music and effects are remembered apart.
    EXPECT_FALSE(ServiceLocator::Get<AudioManager>()->SFXPlayer()->Mute());
}

TEST_F(Startup, TheTruckScreenShowsTheWorldsTruckAndLetsGoOfIt) {
    Launch();
    EXPECT_FALSE(TruckLoadingScreen::TruckLoadingScreenData("diner", true).LoadingScreenTip())
        << "the tips are not read before the terms are accepted";
    Legal()->AcceptLegalPopup();
    ASSERT_TRUE(ReachesFirstScene());
    const auto screen =
        ServiceLocator::Get<NavigationSceneManager>()->GetLoadingScreen(PNConstants::PATTERN_LOADING_SCREEN);
    const auto truck = screen->Object().Find("Sheet/Truck/Body")->GetComponent<Image>();

    // Without any data the screen falls back to the default truck.
    screen->OpenImmediate();
    EXPECT_EQ(truck->GetSprite()->Name(), "Default_Truck");
    screen->CloseImmediate();

    // The world's name picks the card bundle to stream in, and the false asks for no tip. Closing
    // must let go of the truck's sprite, or the bundle would still be loaded two frames later.
    screen->OpenImmediate(std::make_shared<TruckLoadingScreen::TruckLoadingScreenData>("harbour", false));
    RunFrames(2);
    EXPECT_TRUE(StreamedResource::IsBundleLoaded("harbour_card"));
    EXPECT_FALSE(screen->Object().Find("Sheet/Tip")->IsActiveSelf());
    screen->CloseImmediate();
    RunFrames(2);
    EXPECT_FALSE(StreamedResource::IsBundleLoaded("harbour_card"));

    using Data = TruckLoadingScreen::TruckLoadingScreenData;
    const auto tip = screen->Object().Find("Sheet/Tip");
    const auto tipText = tip->Find("Text")->GetComponent<Text>();
    // A world that does not exist still gets a tip, a tip can be asked for by its ID, and an
    // unknown ID hides the tip and leaves its text empty. The screen is reused, so the last case
    // also shows that the text of the tip before it is gone.
    for (const auto& [data, shown] : {std::pair(std::make_shared<Data>("moon", true), true),
                                      {std::make_shared<Data>("diner", "tip_queue"), true},
                                      {std::make_shared<Data>("diner", "tip_missing"), false}}) {
        screen->OpenImmediate(data);
        EXPECT_EQ(tip->IsActiveSelf(), shown);
        EXPECT_EQ(tipText->GetText().empty(), !shown);
        screen->CloseImmediate();
    }
    EXPECT_EQ(log.Count("ID: tip_missing"), 1);
}

TEST_F(Startup, PricesShowTheirCurrencysIcon) {
    Play();
    const CurrencyAmount coins("soft_currency", 1250), noCoins("soft_currency", 0), gems("hard_currency", 3);
    const std::string coin = "<sprite name=\"Icon_Soft\">", gem = "<sprite name=\"Icon_Hard\">";
    EXPECT_EQ(PNUtils::CreateCostString(coins), coin + " 1,250");
    // A price of zero reads as Free, with the icon in front of it only when the flag asks for
    // that.
    EXPECT_EQ(PNUtils::CreateCostString(noCoins), "Free");
    EXPECT_EQ(PNUtils::CreateCostString(noCoins, true), coin + " Free");
    // Here the icon touches its number, whereas the cost string above puts a space between them.
    EXPECT_EQ(PNUtils::CreateHardCurrencyAdditionString(coins, noCoins, gems), coin + "1,250 or " + gem + "3");
}

TEST_F(Startup, ScenesChangeBehindEachLoadingScreenEvenWhileTimeStandsStill) {
    Play();
    Scenes::Get().Register("Empty", [] { SceneObject::Create("Empty")->AddComponent<SceneController>(); });
    const auto navigation = ServiceLocator::Get<NavigationSceneManager>();
    const auto arrives = [&] { return RunUntil([&] { return !navigation->IsLoadingScene(); }, 5); };
    // Waiting makes sense only if the push was accepted, hence the order around the &&. This extra
    // scene gives each later pop a known place to return to.
    ASSERT_TRUE(navigation->PushScene("Empty", {PNConstants::DEFAULT_LOADING_SCREEN}, nullptr) && arrives());
    const auto below = navigation->CurrentScene();

    // With a scale of 0, a fade measured in scaled time would never end and arrives would run into
    // its limit.
    Time::SetTimeScale(0);
    using namespace PNConstants;
    for (const char* screen : {SPLASH_LOADING_SCREEN, DEFAULT_LOADING_SCREEN, PATTERN_LOADING_SCREEN}) {
        EXPECT_TRUE(navigation->PushScene("Empty", {screen}, nullptr) && arrives()) << screen;
        EXPECT_TRUE(navigation->PopScene({screen}) && arrives()) << screen;
        EXPECT_EQ(navigation->CurrentScene(), below);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Startup, AFeatureStaysHiddenUntilItsOwnFlagIsSet) {
    Play();
    const auto feature = SceneObject::Create("Feature");
    feature->AddComponent<TutorialDisabler>("WhiskEnabled");
    RunFrames();
    // Differs from the wanted flag only in its capitals and must not reveal the feature.
    ServiceLocator::Get<DataManager>()->SetPlayerFlag("whiskenabled");
    EXPECT_FALSE(feature->IsActiveSelf());
    ServiceLocator::Get<DataManager>()->SetPlayerFlag("WhiskEnabled");
    EXPECT_TRUE(feature->IsActiveSelf());
}

TEST_F(Startup, AnEmptyLinkSaysThatThereIsNoPage) {
    Play();
    PNUtils::OpenLink("");
    const auto popups = ServiceLocator::Get<PopupManager>();
    // The popup is tested before its ID is read, as there may be none yet.
    EXPECT_TRUE(RunUntil(
        [&] { return popups->GetCurrentPopup() && popups->GetCurrentPopup()->PopupID() == "Generic_Popup"; }, 2));
}
