/*
 * Runs short made-up lessons in a test kitchen and checks how the tutorial runner moves through
 * their steps. The helpers build the step and lesson records, and the KitchenFixture starts with
 * them, so lessons that need no player are over before a test's first check. Results are read from
 * player flags, analytics events, logged errors and the overlay that the TutorialManager holds.
 * The main concern is that a lesson which fails or is cut short leaves neither a blocked screen
 * nor a completion flag.
 */
#include <gmock/gmock.h>

#include "engine/input/hit_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "kitchen/kitchen_fixture.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/tutorial_manager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

KeyedRecord Step(const char* type, KeyedRecord more = {}) {
    // Set after the caller's keys, so the type given here wins over one in more.
    more.Set("type", type);
    return more;
}

KeyedRecord SetFlag(const char* flag) {
    return Step("SetFlag", {{"extraInfo", KeyedRecord{{"flagID", flag}}}});
}

KeyedRecord Lesson(const char* id, const std::vector<KeyedRecord>& steps, Names completeFlags = {},
                   Names requiredFlags = {}) {
    // Without flags of its own a lesson gets one made from its id: "First" sets "FirstDone", which
    // is what "Second" requires in the chaining test.
    if (completeFlags.empty()) completeFlags = {std::string(id) + "Done"};
    JsonList list(steps.begin(), steps.end());
    return {{"id", id},
            {"type", "KitchenTutorial"},
            {"completeFlags", completeFlags},
            {"requiredFlags", requiredFlags},
            {"steps", list}};
}

// Holds a lesson open until its continue button is pressed, for tests that need one still running.
const KeyedRecord WAIT_FOR_CONTINUE =
    Step("dialogue", {{"dialogue", KeyedRecord{{"dialogue", "Tutorial_Welcome"}, {"enableContinue", true}}}});

TutorialManager& Tutorials() {
    return *Corvane::ServiceLocator::Get<TutorialManager>();
}

bool IsBlocked() {
    return Tutorials().InputBlocker()->IsActiveSelf();
}

std::vector<std::string> TutorialIDs(const std::vector<KeyedRecord>& events) {
    std::vector<std::string> ids;
    for (const KeyedRecord& event : events) ids.push_back(event.Get<std::string>("tutorial_id"));
    return ids;
}

/// Takes the errors that a test expects out of the log, so that the fixture does not fail on them.
bool TakeError(KitchenFixture& kitchen, std::string_view text) {
    // Erases every line that holds the text, and the number erased turns into true when there was
    // at least one.
    return std::erase_if(kitchen.log.errors, [&](const auto& line) { return line.find(text) != std::string::npos; });
}

} // namespace

// Second is listed before First but requires FirstDone, so the order of play has to come from the
// flags and not from the list.
TEST(SegmentRunner, PlaysDataStepsAtOnceAndChainsSegmentsThatEnableEachOther) {
    KitchenFixture kitchen(
        {.lessons = {Lesson("Second",
                            {Step("ForceSpawnCustomer",
                                  {{"extraInfo", KeyedRecord{{"orderID", "tea"}, {"slotID", "CustomerSlot1"}}}})},
                            {}, {"FirstDone"}),
                     Lesson("First", {Step("SetCustomerSpawnState"), SetFlag("Midway")})}});
    EXPECT_FALSE(TutorialManager::InTutorial());
    for (const char* flag : {"Midway", "FirstDone", "SecondDone"}) EXPECT_TRUE(kitchen.Data().HasPlayerFlag(flag));
    EXPECT_THAT(TutorialIDs(kitchen.AnalyticsEvents("TutorialStart")), ElementsAre("First", "Second"));
    EXPECT_THAT(TutorialIDs(kitchen.AnalyticsEvents("TutorialEnd")), ElementsAre("First", "Second"));
    // The order shows that the spawning step really took effect and was not merely passed.
    EXPECT_EQ(kitchen.Seat().GetCustomerInstance()->Orders().front()->IngredientID(), "tea");
}

TEST(SegmentRunner, LogsAndPassesOverAnUnknownStepOrAMissingTarget) {
    // Two types are off by a little, "dialog" for "dialogue" and "setFlag" for "SetFlag", and the
    // third step's target does not exist. The last step is sound, and its flag proves that the
    // runner got past all three.
    KitchenFixture kitchen({.lessons = {Lesson("Lesson", {Step("dialog"), Step("setFlag"),
                                                          Step("WaitForChefInteraction", {{"targetObject", "Nowhere"}}),
                                                          SetFlag("After")})}});
    EXPECT_TRUE(kitchen.Data().HasPlayerFlag("After"));
    EXPECT_TRUE(kitchen.Data().HasPlayerFlag("LessonDone"));
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(TakeError(kitchen, "Cannot find handler for TutorialStep type: dialog"));
    EXPECT_TRUE(TakeError(kitchen, "Cannot find handler for TutorialStep type: setFlag"));
    EXPECT_TRUE(TakeError(kitchen, "no tutorial target \"Nowhere\""));
    // The lines taken above are gone from the log by now, so this text must stand in a line of its
    // own.
    EXPECT_TRUE(TakeError(kitchen, "is skipped"));
}

// Unlike an unknown step, a missing special controller is not passed over: it ends the lesson
// there. The step behind it is not played, and no end event is sent.
TEST(SegmentRunner, EndsWithoutItsFlagsWhereTheSpecialTutorialIsNotInTheScene) {
    KitchenFixture kitchen({.lessons = {Lesson("Lesson", {Step("SpecialTutorialStep",
                                                               {{"extraInfo", KeyedRecord{{"stepID", "Elsewhere"}}}}),
                                                          SetFlag("After")})}});
    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(kitchen.Data().HasPlayerFlag("After"));
    EXPECT_FALSE(kitchen.Data().HasPlayerFlag("LessonDone"));
    EXPECT_THAT(kitchen.AnalyticsEvents("TutorialEnd"), IsEmpty());
    EXPECT_TRUE(TakeError(kitchen, "Could not find special tutorial controller with ID: Elsewhere"));
}

TEST(SegmentRunner, AFailedChefInteractionLetsThePlayerTapAgain) {
    // With the blocker off while the step waits, IsBlocked below shows the chef's walk alone.
    const auto waitForPan =
        Step("WaitForChefInteraction",
             {{"targetObject", "ApplianceSlot1"}, {"pointerState", "Tapping"}, {"enableInputBlocker", false}});
    KitchenFixture kitchen({.lessons = {Lesson("Lesson", {waitForPan})}});
    ASSERT_TRUE(TutorialManager::InTutorial());
    EXPECT_FALSE(IsBlocked());

    kitchen.Hold({"b"});
    // Selecting the slot raises the blocker, and the outcome of Use decides what follows. A
    // refusal lifts it and leaves the pointer showing for another try, while a success completes
    // the lesson.
    kitchen.Pan().TriggerKitchenSlotSelected();
    EXPECT_TRUE(IsBlocked()) << "while the chef walks there";
    EXPECT_FALSE(kitchen.Use(kitchen.Pan())) << "the pan takes no b";
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(Tutorials().Pointer()->Object().IsActiveSelf());
    EXPECT_FALSE(kitchen.Data().HasPlayerFlag("LessonDone"));

    kitchen.Hold({"a"});
    kitchen.Pan().TriggerKitchenSlotSelected();
    EXPECT_TRUE(kitchen.Use(kitchen.Pan()));
    EXPECT_TRUE(kitchen.Data().HasPlayerFlag("LessonDone"));
    EXPECT_FALSE(IsBlocked());
}

TEST(SegmentRunner, LeavingTheKitchenEndsTheTutorialWithoutItsFlags) {
    // The first step finishes at once and the second waits, so the kitchen is left with one step
    // done and one open.
    KitchenFixture kitchen({.lessons = {Lesson("Lesson", {SetFlag("Before"), WAIT_FOR_CONTINUE})}});
    ASSERT_TRUE(TutorialManager::InTutorial());
    ASSERT_TRUE(IsBlocked());
    ASSERT_TRUE(Tutorials().DialogueBox()->IsOpen());

    // Climbs to the topmost object, so that the whole tree goes and not just the kitchen's own
    // object.
    SceneObject* root = &kitchen->Object();
    while (root->Parent()) root = root->Parent();
    root->Destroy();
    // Gives the destruction and the tutorial's clearing up frames to run in before the state is
    // read.
    kitchen.RunFrames(2);

    EXPECT_FALSE(TutorialManager::InTutorial());
    EXPECT_FALSE(IsBlocked());
    // The overlay is still reached through the TutorialManager once the kitchen is gone, so
    // destroying the scene does not by itself prove it closed.
    EXPECT_FALSE(Tutorials().FTUECanvas()->Object().IsActiveSelf());
    EXPECT_FALSE(Tutorials().DialogueBox()->IsOpen());
    // A flag set by a finished step stays, although the lesson as a whole does not count as
    // completed.
    EXPECT_TRUE(kitchen.Data().HasPlayerFlag("Before"));
    EXPECT_FALSE(kitchen.Data().HasPlayerFlag("LessonDone"));
    EXPECT_THAT(kitchen.AnalyticsEvents("TutorialEnd"), IsEmpty());
}

TEST(TutorialOverlay, LetsTapsThroughOnlyWhereItPoints) {
    const auto takeEgg =
        Step("WaitForChefInteraction",
             {{"targetObject", "FridgeSlot1"}, {"pointerState", "Tapping"}, {"enableInputBlocker", false}});
    // The first step points at the fridge slot and the second blocks all but its continue button,
    // so one lesson covers both kinds of overlay.
    KitchenFixture kitchen({.lessons = {Lesson("Lesson", {takeEgg, WAIT_FOR_CONTINUE})}});
    kitchen.RunSeconds(1);
    EXPECT_TRUE(HitTest::FindTapPoint(kitchen.Stock("a").Object())) << "inside the circle";
    EXPECT_FALSE(HitTest::FindTapPoint(kitchen.Pan().Object())) << "outside it";

    // Empty hands let the chef take the egg, which finishes the first step and brings up the
    // dialogue.
    kitchen.Hold({});
    kitchen.Stock("a").TriggerKitchenSlotSelected();
    kitchen.Use(kitchen.Stock("a"));
    kitchen.RunSeconds(1);
    EXPECT_TRUE(HitTest::FindTapPoint(Tutorials().DialogueBox()->ContinueButton()->Object())) << "above the blocker";
    // The same stock could be tapped during the first step, so it is the dialogue's blocker that
    // now covers it.
    EXPECT_FALSE(HitTest::FindTapPoint(kitchen.Stock("a").Object()));
}
