/*
 * Covers tutorials that start by themselves: one that gives a booster in a level's start popup,
 * and those that follow a lost level. The booster tests open and close the popup on a map scene,
 * then read what the tutorial leaves behind: the tutorial state, the inventory and the player
 * flags. The loss tests first feed hand-made level reports straight to the matching conditions,
 * then lose a level in a running kitchen where two tutorials apply at once. Checks on running
 * scenes come after frames or seconds have been run, since the tutorials advance with them.
 */
#include <gmock/gmock.h>

#include "content/rules/level_report.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "framework/serialization/serialization_utils.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/power_ups/power_up_toggle.h"
#include "map/level_start/level_start_ui.h"
#include "support/services_fixture.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/triggered/instant_cook_booster_tutorial.h"
#include "tutorials/triggered/level_fail_tutorials.h"
#include "tutorials/tutorial_manager.h"

namespace {

constexpr auto BOOSTER = "PowerUp_InstantCook";
constexpr auto BOOSTER_DONE = "InstantCookBoosterTutorialComplete";
/// The level whose start the shipped booster tutorial waits for, on the sixth stop of the diner.
constexpr size_t BOOSTER_NODE = 5;

class BoosterTutorial : public testing::Test, public ServicesFixture {
protected:
    // The component joins the scene after the world is loaded, and the frames run here let it
    // start before a test opens its first popup.
    BoosterTutorial() {
        StartServices();
        LoadWorld("diner");
        SceneObject::Create("Map")->AddComponent<InstantCookBoosterTutorial>();
        RunFrames();
    }

    // The node is a zero-based index, and at() throws on one past the end. The popup is displayed
    // first and given its node afterwards; the second that follows lets the tutorial react before
    // the caller checks anything.
    Ref<LevelStartUI> OpenLevelStart(size_t node) {
        const auto popup =
            Corvane::ServiceLocator::Get<Corvane::PopupManager>()->CreateAndDisplayPopup(LevelStartPopupTemplate());
        const auto levelStart = popup->Object().GetComponent<LevelStartUI>();
        levelStart->SetupLevelStartUI(*Data().CurrentWorld()->WorldNodes().at(node), 0, {}, {});
        RunSeconds(1);
        return levelStart;
    }

    static int64_t Boosters() { return Data().GetInventoryItemCount(BOOSTER); }

    // Gives null when the popup offers no toggle for the booster, so a caller has to test the
    // result before using it.
    static Ref<AbstractPowerUpToggle> BoosterToggle(const LevelStartUI& levelStart) {
        for (const auto& toggle : levelStart.PowerUpToggles()) {
            if (toggle->PowerUpID() == BOOSTER) return toggle;
        }
        return nullptr;
    }

    void CloseLevelStart() {
        Corvane::ServiceLocator::Get<Corvane::PopupManager>()->CloseCurrentPopup();
        RunSeconds(1);
    }
};

} // namespace

TEST_F(BoosterTutorial, GivesOneBoosterOnItsLevelAndIsOverWhenThePopupCloses) {
    // The first node is the counterexample: a tutorial that started on any level at all would fail
    // here.
    OpenLevelStart(0);
    EXPECT_FALSE(TutorialManager::InTutorial()) << "another level";
    CloseLevelStart();

    // Counted just before the popup opens, so the test holds whatever stock the player starts
    // with.
    const int64_t before = Boosters();
    OpenLevelStart(BOOSTER_NODE);
    EXPECT_TRUE(TutorialManager::InTutorial());
    EXPECT_EQ(Boosters(), before + 1);

    // Leaving without touching the booster has to end the tutorial as well: input is released and
    // the completion flag is set, or the player would stay blocked on the map.
    CloseLevelStart();
    EXPECT_FALSE(TutorialManager::InTutorial()) << "closed without the booster taken";
    EXPECT_FALSE(Corvane::ServiceLocator::Get<TutorialManager>()->InputBlocker()->IsActiveSelf());
    EXPECT_TRUE(Data().HasPlayerFlag(BOOSTER_DONE));

    // The same node again, now with the completion flag set: the count must stay at one more than
    // before, not two.
    OpenLevelStart(BOOSTER_NODE);
    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_EQ(Boosters(), before + 1) << "given once";
}

TEST_F(BoosterTutorial, ExplainsHoldingOnceTheBoosterIsTaken) {
    const auto levelStart = OpenLevelStart(BOOSTER_NODE);
    ASSERT_TRUE(TutorialManager::InTutorial());
    const auto toggle = BoosterToggle(*levelStart);
    // Stops the test on a missing toggle, because the next step dereferences it.
    ASSERT_TRUE(toggle);

    // Switching the toggle takes the booster, and the frames after it let the tutorial move on to
    // its dialogue.
    toggle->PowerUpToggle()->SetIsOn(true);
    RunFrames();
    const auto& dialogue = *Corvane::ServiceLocator::Get<TutorialManager>()->DialogueBox();
    ASSERT_TRUE(dialogue.OffersContinue());
    dialogue.ContinueButton()->OnClick();
    RunFrames();
    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_TRUE(Data().HasPlayerFlag(BOOSTER_DONE));
    EXPECT_TRUE(levelStart) << "the popup stays open for the level";
}

namespace {

KeyedRecord Report(const char* type, const char* condition, int64_t target, int64_t achieved) {
    // Compared as a string_view because == on two C strings would compare their addresses. Only
    // the currency rule counts in \"long\".
    const char* limitType = std::string_view(type) == "currency" ? "long" : "int";
    return {{"ruleType", type},
            {"limitType", limitType},
            {"condition", condition},
            {"target", target},
            {"achieved", achieved}};
}

} // namespace

TEST(LevelFailTutorials, MatchTheWayTheLevelWasLost) {
    // The four flags are the answers expected from the four tutorials below for one set of rule
    // reports.
    struct Case {
        const char* loss;
        JsonList reports;
        bool burn, trash, walkout, missedGoal;
    };
    // A broken restriction goes before a missed goal: the first loss served 3 of 10 yet expects
    // only burn and walkout, the latter with 2 against a target of 1. In the second, burn stands
    // at 0 of 1, so nothing is broken and the missed goal counts. A full seating limit, 9 of 9,
    // matches no restriction, and a goal met at 10 of 10 matches nothing.
    const Case cases[] = {
        {"burnt and walked out",
         {Report("served", "Victory", 10, 3), Report("burn", "Failure", 1, 1), Report("walkout", "Failure", 1, 2)},
         true,
         false,
         true,
         false},
        {"a goal missed",
         {Report("served", "Victory", 10, 3), Report("burn", "Failure", 1, 0)},
         false,
         false,
         false,
         true},
        {"trash, with coins short",
         {Report("currency", "Victory", 100, 50), Report("trash", "Failure", 1, 1)},
         false,
         true,
         false,
         false},
        {"coins short",
         {Report("currency", "Victory", 100, 50), Report("seated", "Limit", 9, 9)},
         false,
         false,
         false,
         true},
        {"no goal missed", {Report("served", "Victory", 10, 10)}, false, false, false, false},
    };
    const FailedNoBurnTutorial burn;
    const FailedNoTrashTutorial trash;
    const FailedNoWalkoutTutorial walkout;
    const MissedVictoryConditionTutorial missedGoal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        // Only the rule reports change from case to case, so a different answer can come from them
        // alone.
        const auto report = Corvane::SerializationUtils::CreateSharedObject<LevelReport>(
            KeyedRecord{{"level", "diner_2_1"},
                        {"ruleReports", c.reports},
                        {"reward_cash", KeyedRecord()},
                        {"ingredient_served", KeyedRecord()},
                        {"enabled_power_ups", JsonList()},
                        {"patienceTiers", KeyedRecord()}});
        EXPECT_EQ(burn.MatchesFailCondition(*report), c.burn);
        EXPECT_EQ(trash.MatchesFailCondition(*report), c.trash);
        EXPECT_EQ(walkout.MatchesFailCondition(*report), c.walkout);
        EXPECT_EQ(missedGoal.MatchesFailCondition(*report), c.missedGoal);
    }
}

TEST(LevelFailTutorials, TwoForOneLossTakeTurnsAndEachGivesItsOwnGiftOnce) {
    const auto Rule = KitchenFixture::Rule;
    // With limits of 1, a single burnt item and a single use of the trash are enough to break both
    // restrictions.
    KitchenFixture kitchen(
        {.rules = {Rule("served", "Victory", 2), Rule("burn", "Failure", 1), Rule("trash", "Failure", 1)},
         .triggeredTutorials = true});
    const auto count = [&](const char* powerUp) { return kitchen.Data().GetInventoryItemCount(powerUp); };
    const int64_t noBurn = count("PowerUp_NoBurn"), tryAgain = count("PowerUp_TryAgain");

    // Both restrictions are broken before the level is judged.
    TutorialManager::SetInTutorial(true);
    kitchen.Pan().Instance()->ForceAddBurntItem("ash");
    kitchen.Hold({"a"});
    kitchen.Use(*kitchen->Trash());
    TutorialManager::SetInTutorial(false);

    const auto& dialogue = *Corvane::ServiceLocator::Get<TutorialManager>()->DialogueBox();
    // The order is part of the test: the burn tutorial comes first, and each flag is checked right
    // after its own dialogue is dismissed.
    for (const char* done : {"FailedNoBurnTutorialComplete", "FailedNoTrashTutorialComplete"}) {
        SCOPED_TRACE(done);
        // Waits for the dialogue, and gives up on the test if it never offers to continue, as
        // there would be nothing to click.
        ASSERT_TRUE(kitchen.RunUntil([&] { return dialogue.OffersContinue(); }));
        dialogue.ContinueButton()->OnClick();
        kitchen.RunFrames(2);
        EXPECT_TRUE(kitchen.Data().HasPlayerFlag(done));
    }
    // Leaves time for a further tutorial or a repeated gift to show itself before the totals are
    // compared.
    kitchen.RunSeconds(2);
    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_EQ(count("PowerUp_NoBurn"), noBurn + 1);
    EXPECT_EQ(count("PowerUp_TryAgain"), tryAgain + 1);
}
