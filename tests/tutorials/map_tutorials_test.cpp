/*
 * Plays the map's daily reward and market lessons through real popups, each as a single special
 * step in otherwise replaced tutorial content. Prepare writes that content and launches the game.
 * The fixtures then hang the popup controllers, the lesson's own controller and finally the map's
 * runner on one object. A test starts the runner and answers as a player would, watching the
 * LessonDone flag and whether a tutorial is still on.
 */
#include <gmock/gmock.h>

#include "content/world/world_data.h"
#include "drive/tutorial_follower.h"
#include "engine/ui/controls/button.h"
#include "framework/popups/popup_controller.h"
#include "meta/daily_reward/daily_reward_popup.h"
#include "meta/market/market_item_display.h"
#include "meta/market/market_item_purchase_popup.h"
#include "meta/market/market_store_popup.h"
#include "meta/popup_driver_fixture.h"
#include "tutorials/map_tutorial_controller.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/overlay/tutorial_highlight.h"
#include "tutorials/special/daily_reward_tutorial.h"
#include "tutorials/special/market_tutorial_controller.h"
#include "tutorials/tutorial_manager.h"

namespace {

constexpr auto CONTINUE = "DialogueBox/Bubble/Continue/Pulse/Button - Continue";

// The market lines pass false for waits, as that lesson moves on by taps on what it points at and
// not by a continue button.
KeyedRecord Line(const char* key, bool waits = true) {
    return {{"dialogue", key}, {"enableContinue", waits}};
}

TutorialManager& Tutorials() {
    return *Corvane::ServiceLocator::Get<TutorialManager>();
}

/// Plays one lesson of the map's, made of one step of the script with those keys, under the player's finger.
class MapLesson : public PopupDriverFixture {
protected:
    // The script becomes the extraInfo of one step, and its stepID selects the controller that
    // plays it. Steps in after follow it within the same segment. The content is changed before
    // Launch so that the game starts with it.
    void Prepare(KeyedRecord script, const std::vector<KeyedRecord>& after = {}) {
        JsonList steps{KeyedRecord{{"type", "SpecialTutorialStep"}, {"extraInfo", std::move(script)}}};
        steps.insert(steps.end(), after.begin(), after.end());
        ChangeContent(
            "tutorials.json",
            {{"maplessLevels", JsonList()},
             {"tutorialSegments",
              JsonList{KeyedRecord{{"id", "Lesson"}, {"completeFlags", JsonList{"LessonDone"}}, {"steps", steps}}}}});
        Launch();
        map = SceneObject::Create("Map");
    }

    Ref<SceneObject> map;
};

class DailyRewardLesson : public testing::Test, public MapLesson {
protected:
    DailyRewardLesson() {
        // The plain dialogue step behind the script is there to show whether the script, on
        // ending, clears away a blocker that already belongs to the next step.
        Prepare({{"stepID", DailyRewardTutorial::ID},
                 {"step1Dialogue", Line("Tutorial_Daily")},
                 {"step2Dialogue", Line("Tutorial_DailyAgain")}},
                {KeyedRecord{{"type", "dialogue"}, {"dialogue", Line("Tutorial_Town")}}});
        map->AddComponent<DailyRewardTutorial>(map->AddComponent<Corvane::PopupController>(DailyRewardPopupTemplate()));
        // The lesson's controller is already on the map when the runner arrives. A special step
        // whose controller is not in the scene ends its segment without the flags.
        runner = map->AddComponent<MapTutorialController>();
        driver->RunFrames();
    }

    Ref<MapTutorialController> runner;
};

class MarketLesson : public testing::Test, public MapLesson {
protected:
    MarketLesson() {
        Prepare({{"stepID", MarketTutorialController::ID},
                 {"step1Dialogue", Line("Tutorial_Market", false)},
                 {"purchaseIngredientDialogue", Line("Tutorial_MarketIngredient", false)},
                 {"purchaseApplianceDialogue", Line("Tutorial_MarketAppliance", false)},
                 {"forcedIngredient", "egg"},
                 {"forcedAppliance", "diner_griddle"}});
        // The world has to be loaded before CurrentWorld is asked for its nodes below.
        Data().LoadWorld("diner");
        driver->RunFrames();
        // Enough to pay for both the egg and the griddle, so that neither purchase fails for want
        // of money.
        Data().AddCurrency("soft_currency", 1000);
        // The first level of each, as the first levels give them, and both seen on the map.
        for (const char* item : {"egg", "diner_griddle"}) Data().SetInventoryItemCount(item, 1);
        const auto& nodes = Data().CurrentWorld()->WorldNodes();
        // The braces build a list from the first two nodes, so the world must have at least two.
        Data().DetermineSeenItems({nodes.begin(), nodes.begin() + 2});
        marketButton = map->AddComponent<Button>();
        marketButton->OnClick.Add(map->AddComponent<Corvane::PopupController>(MarketStorePopupTemplate()),
                                  &Corvane::PopupController::OpenPopup);
        map->AddComponent<MarketTutorialController>(marketButton);
        runner = map->AddComponent<MapTutorialController>();
        driver->RunFrames();
    }

    /// Does as the tutorial asks, until it points at what a popup of that kind shows.
    template <class Kind>
    void FollowUntilOpen() {
        TutorialFollower follower(*driver);
        const auto open = [] {
            // The popup alone is not enough: the tutorial must also be asking for a tap, since
            // callers go straight on to TapWhatIsAsked.
            return Corvane::ServiceLocator::Get<Corvane::PopupManager>()->GetCurrentPopup().As<Kind>() &&
                   TutorialFollower::AskedTap();
        };
        // Ten taps at most, and the loop also ends when no tap is asked for in time. A stuck
        // lesson therefore fails at the assertion below instead of looping for ever.
        for (int taps = 0; taps < 10 && !open(); ++taps) {
            if (!driver->WaitUntil([] { return TutorialFollower::AskedTap().has_value(); })) break;
            follower.TapWhatIsAsked();
            driver->Wait(1.5);
        }
        ASSERT_TRUE(open());
    }

    Ref<Button> marketButton;
    Ref<MapTutorialController> runner;
};

} // namespace

TEST_F(DailyRewardLesson, LeavesTheNextStepsBlockerInPlace) {
    ASSERT_TRUE(Data().IsDailyRewardAvaliable());
    runner->PlayAllValidTutorials();
    // The order follows the script: continue past its first line, claim the reward, claim again in
    // the gift box, then continue past its second line.
    Tap(CONTINUE);
    Tap("Button - Claim");
    Tap("Popup_GiftBoxReward(Clone)/Buttons/Button - Claim");
    EXPECT_FALSE(Data().IsDailyRewardAvaliable());
    Tap(CONTINUE);

    EXPECT_TRUE(TutorialManager::InTutorial());
    EXPECT_TRUE(Tutorials().InputBlocker()->IsActiveSelf()) << "the step after the script blocks all but its continue";
    EXPECT_TRUE(Tutorials().DialogueBox()->OffersContinue());
    // Only this continue, which belongs to the added step, completes the segment and sets its
    // flag.
    Tap(CONTINUE);
    EXPECT_TRUE(Data().HasPlayerFlag("LessonDone"));
    EXPECT_FALSE(TutorialManager::InTutorial());
}

TEST_F(MarketLesson, PointsAtTheApplianceAgainWhenItsPopupClosesUnbought) {
    runner->PlayAllValidTutorials();
    driver->Wait(1);
    ASSERT_TRUE(TutorialManager::InTutorial());
    // Raises the click directly on the button, without a tap through the driver.
    marketButton->OnClick();
    driver->Wait(1.5);
    ASSERT_TRUE(TutorialManager::InTutorial()) << testing::PrintToString(driver->PopupIDs());
    FollowUntilOpen<MarketItemPurchasePopup>();
    EXPECT_TRUE(TutorialManager::InTutorial());
    // The egg first, and then the appliance list and the pan.
    TutorialFollower(*driver).TapWhatIsAsked();
    driver->Wait(1.5);
    // Shows that the first purchase went through, so the next popup to open is the appliance's and
    // not the egg's again.
    EXPECT_TRUE(Data().HasPlayerFlag(MarketTutorialController::INGREDIENT_PURCHASE_COMPLETE));
    FollowUntilOpen<MarketItemPurchasePopup>();

    // The highlight lets no tap through to its close button, but a phone's back button closes it all the same.
    Corvane::ServiceLocator::Get<Corvane::PopupManager>()->CloseCurrentPopup();
    driver->Wait(1.5);
    ASSERT_TRUE(TutorialFollower::AskedTap());
    const auto& pointedAt = Tutorials().HighlightObject()->Subject();
    ASSERT_TRUE(pointedAt);
    EXPECT_TRUE(pointedAt->GetComponent<AbstractMarketItemDisplay>()) << "the pan's row, again";
    // Closing the popup must not count as buying, or the lesson would end with the griddle
    // unbought.
    EXPECT_FALSE(Data().HasPlayerFlag("LessonDone"));

    // Starts from the row pointed at again, and so proves that the lesson can still be finished
    // after the popup was closed.
    FollowUntilOpen<MarketItemPurchasePopup>();
    TutorialFollower(*driver).TapWhatIsAsked();
    driver->Wait(1.5);
    EXPECT_TRUE(Data().HasPlayerFlag("LessonDone"));
    EXPECT_FALSE(TutorialManager::InTutorial());
}
