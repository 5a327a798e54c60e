/*
 * Works the settings popup by taps and compares its toggles and labels with the services behind
 * them. A choice is checked where it takes effect, and mostly again after Launch has begun a new
 * run, which can know it only from what was saved. The last test leaves the settings and follows
 * the request for a rating through its two answers.
 */
#include "meta/settings/settings_popup.h"

#include <gmock/gmock.h>

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "drive/driven_device.h"
#include "engine/ui/controls/toggle.h"
#include "popup_driver_fixture.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;

namespace {

struct SettingsScreens : testing::Test, PopupDriverFixture {
    void SetUp() override { Launch(); }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // Reads the toggle through the driver, so it has to be in view and tappable at that moment;
    // the result is used without a check.
    bool IsOn(std::string_view toggle) { return driver->FindTappable(toggle)->object->GetComponent<Toggle>()->IsOn(); }
    static bool NotificationsEnabled() { return ServiceLocator::Get<NotificationManager>()->NotificationsEnabled(); }
};

// The toggles show what is on while the services tell what is muted, so the two are opposites.
// After the restart only the music is switched back, which shows that each is kept by itself.
TEST_F(SettingsScreens, MusicAndSoundSwitchAtOnceAndSurviveARestart) {
    Open(SettingsPopupTemplate());
    Tap("Music Row/Music");
    EXPECT_TRUE(ServiceLocator::Get<AudioManager>()->MusicMuted());
    EXPECT_FALSE(ServiceLocator::Get<AudioManager>()->SFXMuted());
    Tap("Sound Row/Sound");

    Launch();
    Open(SettingsPopupTemplate());
    EXPECT_FALSE(IsOn("Music Row/Music"));
    EXPECT_FALSE(IsOn("Sound Row/Sound"));
    Tap("Music Row/Music");
    EXPECT_FALSE(ServiceLocator::Get<AudioManager>()->MusicMuted());
    EXPECT_TRUE(ServiceLocator::Get<AudioManager>()->SFXMuted());
}

TEST_F(SettingsScreens, NotificationsNeedTheTutorialAndThePlayersConsent) {
    const auto toggle = "Notifications Row/Notifications";
    Open(SettingsPopupTemplate());
    // Without the tutorial's flag the toggle does not answer. The flag is set while the popup is
    // closed and counts at the next opening.
    EXPECT_FALSE(driver->CanTap(toggle));
    Tap("Button - Close");

    Data().SetPlayerFlag("DailyRewardTutorial");
    Open(SettingsPopupTemplate());
    // Switching on asks for consent first: a refusal leaves the toggle off, and only agreement
    // turns it on.
    Tap(toggle);
    Tap("Button - Negative");
    EXPECT_FALSE(IsOn(toggle));
    Tap(toggle);
    Tap("Button - Positive");
    EXPECT_TRUE(IsOn(toggle));

    Launch();
    EXPECT_TRUE(NotificationsEnabled());
    Open(SettingsPopupTemplate());
    // Switching off is a single tap with no question answered, and the next run must remember it.
    Tap(toggle);
    Launch();
    EXPECT_FALSE(NotificationsEnabled());
}

TEST_F(SettingsScreens, ALanguageTakesEffectAtOnceAndSurvivesARestart) {
    Open(SettingsPopupTemplate());
    Tap("Button - Language");
    Tap("Language - de-DE");
    EXPECT_EQ(TextAt("Ribbon/Label"), "Einstellungen");
    // The list is still open, so the mark must have moved from the old language to the new one
    // without a reopening.
    for (const auto& [language, isMarked] : {std::pair{"Language - de-DE", true}, {"Language - en-US", false}}) {
        EXPECT_EQ(driver->FindTappable(language)->object->Find("Face/Chosen")->IsActiveSelf(), isMarked);
    }
    Tap("Button - Back");
    EXPECT_TRUE(driver->CanTap("Button - Credits"));

    Launch();
    Open(SettingsPopupTemplate());
    EXPECT_EQ(TextAt("Ribbon/Label"), "Einstellungen");
    EXPECT_EQ(AnalyticsEvents("language_selected").back().Get<std::string>("language_id"), "de-DE");
}

TEST_F(SettingsScreens, ContactOpensTheConfiguredAddressAndAStoreWithoutAPageSaysSo) {
    Open(SettingsPopupTemplate());
    Tap("Button - Contact");
    // The cast to a reference throws if the platform runs on another device, so the test cannot go
    // on with the wrong one.
    const auto& device = dynamic_cast<const DrivenDevice&>(*Platform::Get().device);
    EXPECT_THAT(device.OpenedLinks(), testing::ElementsAre(PNConstants::SUPPORT_URL()));
    EXPECT_TRUE(PNConstants::SUPPORT_URL().starts_with("mailto:"));
    // Contact leaves only the settings popup open, whereas the store without a page opens no
    // further link and puts an error on top.
    EXPECT_EQ(driver->PopupIDs().size(), 1u);

    Tap("Button - Store");
    EXPECT_EQ(device.OpenedLinks().size(), 1u);
    EXPECT_EQ(driver->PopupIDs().back(), PNConstants::ERROR_POPUP_ID);
}

TEST_F(SettingsScreens, OnlyRatingEndsTheAsking) {
    Data().SetPlayerFlag(PNConstants::ENABLE_RATING_FLAG);
    // Later comes first, because rating sets the flag that ends the asking. The cooldown is
    // skipped before each request so that it cannot hold the prompt back.
    for (const bool rates : {false, true}) {
        int answers = 0;
        driver->Skip(double(Data().RatingPromptCooldownTime()));
        PNUtils::AskForRating({this, [&] { ++answers; }});
        driver->Wait(1);
        // Two presses on either answer must call back once, and only Rate may set the flag.
        PressTwice(rates ? "Button - Rate" : "Button - Later");
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(Data().HasPlayerFlag(PNConstants::PLAYER_DID_RATE), rates);
    }
    // No store page is configured, and the player is told so.
    Tap("Button - Positive");
    EXPECT_TRUE(driver->PopupIDs().empty());
}

} // namespace
