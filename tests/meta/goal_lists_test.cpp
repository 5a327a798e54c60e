/*
 * Checks the achievement list's rows as goals are claimed, vanish or are written in another
 * language. The list is built on a bare object with the services running, and takes up changes in
 * the frames that follow. Rows are used again for other goals, so the tests look at which goal a
 * row holds now.
 */
#include <gmock/gmock.h>

#include "app/language/language_manager.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "meta/goals/goal_layouts.h"
#include "progression/goals/achievement_instance.h"
#include "support/services_fixture.h"

TEST(GoalLists, ClaimedAchievementSinksAndEachGoStillSpeaksOnce) {
    ServicesFixture game;
    game.StartServices();
    const GoalPtr finished = game.Data().GetAchievementByID("achievement_tips");
    // Completed before the list is built, so its row is among the collectable ones from the start.
    finished->FakeCompletion();
    const auto list = BuildAchievementList(SceneObject::Create("Screen"), "Achievements");
    std::vector<GoalPtr> goneAfter;
    list->OnAchievementGoSelected.Add(&game, [&](GoalPtr goal) { goneAfter.push_back(goal); });
    game.RunFrames();

    const auto first = list->CollectableAchievementDisplays().front();
    ASSERT_EQ(first->GoalInstance(), finished);
    EXPECT_FALSE(first->GoButton()->Object().IsActiveSelf());
    first->HandleClaim();
    game.RunFrames();

    EXPECT_TRUE(finished->HasReceivedPayout());
    // The claimed goal now sits in the last row in use, and the row held in first has been given
    // another goal.
    EXPECT_EQ(list->GoalDisplays()[game.Data().GetVisibleAchievements().size() - 1]->GoalInstance(), finished);
    first->GoButton()->OnClick();
    // Exactly one call is expected: a row that added its handler again with each new goal would
    // report twice.
    EXPECT_THAT(goneAfter, testing::ElementsAre(first->GoalInstance()));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(GoalLists, RowsLeftOverWhenGoalsGoAreHidden) {
    ServicesFixture game;
    game.StartServices();
    // Set before the list is built, so that harbour's goals get rows which can be left over later.
    game.Data().SetPlayerFlag("HasUnlocked_harbour");
    const auto list = BuildAchievementList(SceneObject::Create("Screen"), "Achievements");
    game.RunFrames();
    const size_t withHarbour = game.Data().GetVisibleAchievements().size();
    ASSERT_EQ(list->GoalDisplays().size(), withHarbour);

    game.Data().RemovePlayerFlag("HasUnlocked_harbour");
    const GoalPtr finished = game.Data().GetAchievementByID("achievement_tips");
    finished->FakeCompletion();
    finished->CollectPayout();
    game.RunFrames();

    const size_t shown = game.Data().GetVisibleAchievements().size();
    // If no goal had gone there would be no spare row, and the loop would prove nothing.
    ASSERT_LT(shown, withHarbour);
    for (size_t i = 0; i < list->GoalDisplays().size(); ++i) {
        SCOPED_TRACE(i);
        // With 12 rows and 9 goals left, rows 0 to 8 show and rows 9 to 11 are hidden.
        EXPECT_EQ(list->GoalDisplays()[i]->Object().IsActiveSelf(), i < shown);
    }
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(GoalLists, ATargetIsWrittenAsTheLanguageWritesNumbers) {
    for (const auto& [language, text] :
         {std::pair{"en-US", "Earn 10,000 coins"}, {"de-DE", "Verdiene 10.000 Münzen"}}) {
        SCOPED_TRACE(language);
        // Each language has a game of its own, and the language is set before the list writes its
        // texts.
        ServicesFixture game;
        game.StartServices();
        Corvane::ServiceLocator::Get<LanguageManager>()->SetLanguageByEntityID(language);
        const auto list = BuildAchievementList(SceneObject::Create("Screen"), "Achievements");
        game.RunFrames();
        std::vector<std::string> shown;
        for (const auto& label : list->Object().GetComponentsInChildren<Text>()) shown.push_back(label->GetText());
        EXPECT_THAT(shown, testing::Contains(text));
    }
}
