#include <gmock/gmock.h>

#include "framework/popups/popup_controller.h"
#include "meta/daily_reward/daily_reward_popup.h"
#include "meta/popup_driver_fixture.h"
#include "tutorials/map_tutorial_controller.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/special/daily_reward_tutorial.h"
#include "tutorials/tutorial_manager.h"

namespace {

constexpr auto CONTINUE = "DialogueBox/Bubble/Continue/Pulse/Button - Continue";

KeyedRecord Line(const char* key) {
    return {{"dialogue", key}, {"enableContinue", true}};
}

/// The map's daily reward script under the player's finger, with the one lesson that it is a step of.
class DailyRewardLesson : public testing::Test, public PopupDriverFixture {
protected:
    DailyRewardLesson() {
        const KeyedRecord gift{{"type", "SpecialTutorialStep"},
                               {"extraInfo", KeyedRecord{{"stepID", DailyRewardTutorial::ID},
                                                         {"step1Dialogue", Line("Tutorial_Daily")},
                                                         {"step2Dialogue", Line("Tutorial_DailyAgain")}}}};
        const KeyedRecord after{{"type", "dialogue"}, {"dialogue", Line("Tutorial_Town")}};
        ChangeContent("tutorials.json",
                      {{"maplessLevels", JsonList()},
                       {"tutorialSegments", JsonList{KeyedRecord{{"id", "Gift"},
                                                                 {"completeFlags", JsonList{"GiftDone"}},
                                                                 {"steps", JsonList{gift, after}}}}}});
        Launch();
        const auto map = SceneObject::Create("Map");
        map->AddComponent<DailyRewardTutorial>(map->AddComponent<Corvane::PopupController>(DailyRewardPopupTemplate()));
        runner = map->AddComponent<MapTutorialController>();
        driver->RunFrames();
    }

    static TutorialManager& Tutorials() { return *Corvane::ServiceLocator::Get<TutorialManager>(); }

    Ref<MapTutorialController> runner;
};

} // namespace

TEST_F(DailyRewardLesson, LeavesTheNextStepsBlockerInPlace) {
    ASSERT_TRUE(Data().IsDailyRewardAvaliable());
    runner->PlayAllValidTutorials();
    Tap(CONTINUE);
    Tap("Button - Claim");
    Tap("Popup_GiftBoxReward(Clone)/Buttons/Button - Claim");
    EXPECT_FALSE(Data().IsDailyRewardAvaliable());
    Tap(CONTINUE);

    EXPECT_TRUE(TutorialManager::InTutorial());
    EXPECT_TRUE(Tutorials().InputBlocker()->IsActiveSelf()) << "the step after the script blocks all but its continue";
    EXPECT_TRUE(Tutorials().DialogueBox()->OffersContinue());
    Tap(CONTINUE);
    EXPECT_TRUE(Data().HasPlayerFlag("GiftDone"));
    EXPECT_FALSE(TutorialManager::InTutorial());
}
