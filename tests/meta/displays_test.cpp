/*
 * Checks the small displays that show balances and timers, each built on a bare object with the
 * services running and no map or popup. A test changes the data, runs a number of frames and reads
 * the label's text.
 */
#include <gmock/gmock.h>

#include "meta/displays/display_layouts.h"
#include "support/services_fixture.h"

namespace {

/// The services, and an object to build displays on.
struct Page : ServicesFixture {
    // The services are started before there is an object to build on, as the displays read their
    // data.
    Page() {
        StartServices();
        root = SceneObject::Create("Screen");
    }

    Ref<SceneObject> root;
};

} // namespace

TEST(Displays, BalanceRollsFromWhatIsShownAndNeverStopsHalfWay) {
    Page screen;
    Page::Data().SetCurrency("soft_currency", 100);
    const auto pill = displays::BalancePill(screen.root, "Coins", "soft_currency");
    const auto label = kit::LabelOf(pill);
    screen.RunFrames();
    EXPECT_EQ(label->GetText(), "100");

    Page::Data().SetCurrency("soft_currency", 200);
    screen.RunSeconds(0.5f);
    // Half a second into the roll from 100 to 200 the label is about half-way; the 5 allows for
    // frame steps.
    EXPECT_NEAR(std::stoi(label->GetText()), 150, 5);

    Page::Data().SetCurrency("soft_currency", 2000);
    EXPECT_NEAR(std::stoi(label->GetText()), 150, 5);
    // No frame has run since the balance became 2000, so hiding the pill must itself finish the
    // roll.
    pill.Object().SetActive(false);
    EXPECT_EQ(label->GetText(), "2,000");
}

TEST(Displays, LabelFollowsOnlyTheCurrencyItWasGivenLast) {
    Page screen;
    const auto text = kit::Value(screen.root, "Amount");
    const auto label = screen.root->AddComponent<UICurrencyDisplay>(
        text, CurrencyLabelOptions{.appendCurrencyIcon = true, .listenForChanges = true});
    label->DisplayCurrencyAmount({"soft_currency", 5});
    label->DisplayCurrencyAmount({"hard_currency", 1200});

    // The label was given soft currency first and hard currency last, so this change must not
    // reach it.
    Page::Data().AddCurrency("soft_currency", 1);
    EXPECT_EQ(text->GetText(), "<sprite name=\"Icon_Hard\">1,200");
    Page::Data().SetCurrency("hard_currency", 77);
    EXPECT_EQ(text->GetText(), "77");
}

TEST(Displays, CountdownTakesTheConverterItIsGivenAndHidesWhileThatIsFull) {
    Page screen;
    const auto text = kit::Value(screen.root, "Countdown");
    displays::AsCountdown(text)->Setup(std::string("livesReplenisher"));
    screen.RunFrames();
    EXPECT_FALSE(text.Object().IsActiveSelf());

    // Lives start full, which hides the countdown; one life used sets the replenisher going.
    Page::Data().UseItem("lives");
    screen.RunFrames(2);
    EXPECT_TRUE(text.Object().IsActiveSelf());
    EXPECT_THAT(text->GetText(), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
}
