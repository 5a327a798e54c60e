/*
 * Plays levels to their end and checks how they are judged and what follows. Rules come in kinds
 * such as Victory, Limit and Failure. A lost level first offers a continue, and declining leads to
 * the fail popup or straight to the report. The tests press the popups' handlers in that order,
 * waiting for each popup to settle. A report appears once the player is finished with the level,
 * not when it is judged.
 */
#include "content/rules/rule_report.h"
#include "kitchen/popups/fail_popup.h"
#include "kitchen/popups/keep_going_popup.h"
#include "kitchen/popups/success_popup.h"
#include "kitchen/rules/rule_instance.h"
#include "kitchen/views/appliance_view.h"
#include "kitchen_fixture.h"
#include "tutorials/tutorial_manager.h"

namespace {

const auto Rule = KitchenFixture::Rule;

void Trash(KitchenFixture& kitchen) {
    kitchen.Hold({"a"});
    kitchen.Use(*kitchen->Trash());
}

// Puts burnt food on the pan directly, which spares the tests the cooking and burning time.
void Burn(KitchenFixture& kitchen) {
    kitchen.Pan().Instance()->ForceAddBurntItem("ash");
}

Ref<KeepGoingPopup> AwaitContinue(KitchenFixture& kitchen) {
    // Taken before waiting, so that an earlier offer in the same test is not mistaken for a new
    // one.
    const int before = kitchen.continuesOffered;
    // An expectation rather than an assertion, because gtest's fatal assertions cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(kitchen.RunUntil([&] { return kitchen.continuesOffered > before; }));
    return kitchen.SettledPopup<KeepGoingPopup>();
}

} // namespace

TEST(Judging, DecidesALevelByItsRules) {
    using Act = std::function<void(KitchenFixture&)>;
    const Act serveOne = [](KitchenFixture& k) { k.Serve(); };
    const Act serveTwo = [](KitchenFixture& k) { k.Serve(), k.Serve(); };
    const Act serveThenTrash = [](KitchenFixture& k) { k.Serve(), Trash(k); };
    const KeyedRecord two = Rule("served", "Victory", 2);
    const KeyedRecord tenCoins = Rule("currency", "Victory", 10);
    struct Case {
        const char* name;
        JsonList rules;
        Act act;
        bool won;
        int64_t served;
    };
    // With a limit, reaching the goal does not end the level: it is judged when the limit is hit.
    // One customer with full patience pays 7 + 4 = 11, enough for the 10 coins. The trash then
    // takes up to 15, which leaves 0 and loses the level. In the walkout case one customer is
    // served and the next is left to lose her patience.
    const Case cases[] = {
        {"a goal alone", {two}, serveTwo, true, 2},
        {"a goal waits for the limit", {two, Rule("seated", "Limit", 3)}, serveTwo, true, 2},
        {"too few served", {two, Rule("seated", "Limit", 2)}, serveOne, false, 1},
        {"out of time", {two, Rule("time", "Limit", 5)}, serveOne, false, 1},
        {"enough earned", {tenCoins, Rule("seated", "Limit", 1)}, serveOne, true, 1},
        {"earned and lost again", {tenCoins, Rule("seated", "Limit", 1)}, serveThenTrash, false, 1},
        {"a burn", {two, Rule("burn", "Failure", 1)}, Burn, false, 0},
        {"the trash", {two, Rule("trash", "Failure", 1)}, Trash, false, 0},
        {"a walkout", {two, Rule("walkout", "Failure", 1)}, serveOne, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitchenFixture kitchen({.rules = c.rules});
        c.act(kitchen);
        const auto won = [&] { return kitchen->CurrentCompleteState() == LevelCompleteState::Won; };
        // A loss shows up as an offer to continue, so waiting for a lost state here would time
        // out.
        ASSERT_TRUE(kitchen.RunUntil([&] { return won() || kitchen.continuesOffered > 0; }));
        EXPECT_EQ(won(), c.won);
        EXPECT_EQ(kitchen->CustomersServed(), c.served);
        EXPECT_FALSE(KitchenController::IsPlaying());
    }
}

TEST(Judging, WaitsForATutorialAndHappensOnce) {
    KitchenFixture kitchen(
        {.rules = {Rule("served", "Victory", 2), Rule("burn", "Failure", 1), Rule("trash", "Failure", 1)}});
    TutorialManager::SetInTutorial(true);
    Burn(kitchen);
    // Two failure rules are now broken at once, but the player may be offered a single continue
    // for both.
    Trash(kitchen);
    kitchen.RunSeconds(5);
    EXPECT_TRUE(KitchenController::IsPlaying());
    TutorialManager::SetInTutorial(false);
    kitchen.RunSeconds(10);
    EXPECT_EQ(kitchen.continuesOffered, 1);
}

TEST(Judging, LeavesOutARuleThatItCannotTrack) {
    KeyedRecord wholeSeconds = Rule("time", "Limit", 5);
    wholeSeconds.Set("limitType", "int");
    // One rule has an unknown key and the other counts time in whole numbers. Both are dropped
    // with an error each, and the level goes on with the rule that remains.
    KitchenFixture kitchen({.rules = {Rule("applause", "Victory", 1), wholeSeconds, Rule("served", "Victory", 1)}});
    EXPECT_EQ(kitchen->RuleInstances().size(), 1);
    // Takes the expected errors out of the log while counting them.
    EXPECT_EQ(std::exchange(kitchen.log.errors, {}).size(), 2);
}

TEST(Endings, AContinueGoesOnFromWhereTheLevelStopped) {
    KitchenFixture kitchen({.rules = {Rule("served", "Victory", 2), Rule("time", "Limit", 5)}});
    kitchen.Data().AddInventoryItems("PowerUp_MoreTime", 1);
    kitchen.Serve();
    // The 5 s run out after one customer. The extra time keeps her in the count, so one more
    // reaches the goal of 2.
    AwaitContinue(kitchen)->HandleUsePowerupOption();
    kitchen.Serve();
    EXPECT_GT(kitchen->GetTimeRemaining(), 0);

    // The goal is met already, but the win has to wait for the extended time to run out.
    ASSERT_TRUE(kitchen.RunUntil([&] { return kitchen->CurrentCompleteState() == LevelCompleteState::Won; }));
    // Time spent after the win must not add to the time in the report, which is compared with its
    // target below.
    kitchen.RunSeconds(8);
    kitchen.SettledPopup<SuccessPopup>()->HandleContinueButton();
    ASSERT_TRUE(kitchen.RunUntil([&] { return !kitchen.reports.empty(); }));
    const LevelReport& report = *kitchen.reports.front();
    EXPECT_EQ(report.CustomersServed(), 2);
    // Reports keep the order of the rules, so index 1 is the time limit. Its target includes the
    // extra time, and the achieved value stops exactly there.
    const auto& time = dynamic_cast<const FloatRuleReport&>(*report.RuleReports().at(1));
    EXPECT_GT(time.TargetValue(), 5);
    EXPECT_EQ(time.AchievedValue(), time.TargetValue());
}

TEST(Endings, ARetryCostsALifeAndLeavesNothingOfTheLostAttempt) {
    KitchenFixture kitchen({.rules = {Rule("served", "Victory", 9), Rule("burn", "Failure", 1)}});
    const int64_t lives = kitchen.Data().GetInventoryItemCount("lives");
    kitchen.Serve();
    kitchen.UsePowerUp(KitchenController::DOUBLE_COINS);
    // From here the attempt leaves something in each place a retry has to clear: mixer, tray,
    // hands and pan.
    kitchen.Hold({"c", "d", "e"});
    kitchen.Use(kitchen.Mixer());
    kitchen.Use(*kitchen->GetHoldingTray());
    kitchen.Stock("a").TriggerKitchenSlotSelected();
    Burn(kitchen);

    AwaitContinue(kitchen)->HandleDeclineButton();
    kitchen.RunSeconds(1);
    // The life goes when the continue is declined, before retry is pressed.
    EXPECT_EQ(kitchen.Data().GetInventoryItemCount("lives"), lives - 1);
    kitchen.SettledPopup<FailPopup>()->HandleRetryButtonSelected();
    ASSERT_TRUE(kitchen.RunUntil(KitchenController::IsPlaying));
    kitchen.RunSeconds(2);

    EXPECT_TRUE(kitchen.Held().empty());
    EXPECT_FALSE(kitchen->GetHoldingTray()->HeldIngredient());
    EXPECT_FALSE(dynamic_cast<RecipeAppliance&>(*kitchen.Mixer().Instance()).ContainsIngredients());
    // Inactive views are included, so an old view that was merely hidden would be counted as well.
    EXPECT_EQ(kitchen.Pan().Object().GetComponentsInChildren<ApplianceView>(Inactive::Include).size(), 1);
    // A handler left over from the lost attempt would raise this count above one set of
    // subscribers.
    EXPECT_EQ(kitchen->GetPowerUpTimer(KitchenController::INSTANT_COOK)->PowerUpStarted.HandlerCount(),
              kitchen->GetAppliances().size() + 1)
        << "one for each appliance, and the head-up display";
    EXPECT_FALSE(kitchen.Seat().IsInDoubleCoinMode());
    EXPECT_EQ(kitchen.Earned("base"), 0);
    EXPECT_EQ(kitchen->SeatedCustomerCount(), 1);
    // A retried attempt is not reported, since the level has not ended for the player.
    EXPECT_TRUE(kitchen.reports.empty());
    EXPECT_EQ(kitchen.AnalyticsEvents("level_retry").size(), 1);
}

TEST(Endings, DecliningWithNoLifeLeftEndsTheLevelAtOnce) {
    KitchenFixture kitchen({.rules = {Rule("served", "Victory", 9), Rule("trash", "Failure", 1)}});
    kitchen.Data().SetInventoryItemCount("lives", 0);
    Trash(kitchen);
    AwaitContinue(kitchen)->HandleDeclineButton();
    // Without a life there is nothing to retry with, so the fail popup is skipped and the report
    // comes at once. The count stays at 0.
    EXPECT_FALSE(kitchen.SettledPopup());
    ASSERT_EQ(kitchen.reports.size(), 1);
    EXPECT_EQ(kitchen.reports.front()->CompleteState(), LevelCompleteState::Lost);
    EXPECT_EQ(kitchen.Data().GetInventoryItemCount("lives"), 0);
}
