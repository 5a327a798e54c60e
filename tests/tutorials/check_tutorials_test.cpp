/*
 * Plants faults in copies of the tutorials and the diner world, runs the content check and
 * compares its findings with the complaints expected. The first test spoils single steps and wants
 * segment, step number and reason in one finding. The second changes whole segments and levels, to
 * test rules that span both files.
 */
#include <gmock/gmock.h>

#include "support/content_copy_fixture.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The shipped content with tutorials and worlds of its own.
class TutorialCheck : public ContentCopyFixture {
protected:
    /// Changes one step of a segment of the tutorials.
    void SpoilStep(const std::string& segmentID, size_t step, std::string_view changes) {
        KeyedRecord tutorials = Read("data/tutorials.json");
        auto segments = tutorials.Get<std::vector<KeyedRecord>>("tutorialSegments");
        for (KeyedRecord& segment : segments) {
            // An id that matches no segment changes nothing here, and shows only later as a
            // complaint that is not found.
            if (segment.Get<std::string>("id") != segmentID) continue;
            auto steps = segment.Get<std::vector<KeyedRecord>>("steps");
            // The step counts from 0, and at() throws for one past the end, so a wrong row stops
            // the test instead of passing unnoticed.
            steps.at(step).SetAll(Json::ParseRecord(changes));
            segment.Set("steps", steps);
        }
        tutorials.Set("tutorialSegments", segments);
        Write("data/tutorials.json", tutorials);
    }
};

TEST_F(TutorialCheck, NamesTheSegmentAndStepOfEachFault) {
    struct Fault {
        const char* segment;
        size_t step;
        const char *changes, *complaint;
    };
    // The four BasicCooking rows use the different steps 0, 1, 4 and 5, so none overwrites
    // another's fault. The first one's type differs from SetCustomerSpawnState only in the case of
    // its first letter, which is enough to make it unknown.
    const Fault faults[] = {
        {"BasicCooking", 0, R"({"type": "setCustomerSpawnState"})", "no step type \"setCustomerSpawnState\""},
        {"BasicCooking", 1, R"({"dialogue": {"dialogue": "Tutorial_Welcome"}})", "\"enableContinue\" hides it"},
        {"BasicCooking", 4, R"({"targetObject": "FridgeSlot9"})", "no fridge slot 9"},
        {"BasicCooking", 5, R"({"targetObject": ""})", "needs a \"targetObject\""},
        {"Trash", 1, R"({"extraInfo": {"burntIngredient": "burnt_toast"}})", "no ingredients \"burnt_toast\""},
        {"Coffee", 1, R"({"extraInfo": {"orderID": "coffee", "slotID": "CustomerSlot5"}})", "no seat 5"},
        {"MapIntro", 1, R"({"targetObject": "diner_node_99"})", "the node \"diner_node_99\""},
        {"Key&LockTutorial", 0,
         R"({"extraInfo": {"stepID": "GateTutorial", "lockDialogue": {"dialogue": "Tutorial_Gate"}}})",
         "levelStarDialogue: is missing"},
    };
    for (const Fault& fault : faults) SpoilStep(fault.segment, fault.step, fault.changes);
    const Findings findings = Run();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.complaint);
        // Findings count steps from 1, so the row for step 4 of BasicCooking has to be reported as
        // "step 5".
        EXPECT_THAT(findings,
                    Contains(AllOf(HasSubstr("tutorials.json"), HasSubstr(fault.segment),
                                   HasSubstr(Format("step {0}", fault.step + 1)), HasSubstr(fault.complaint))));
    }
}

TEST_F(TutorialCheck, EveryHiddenFeatureIsShownByATutorialAndFeverIsOfferedOnlyOnceTaught) {
    KeyedRecord tutorials = Read("data/tutorials.json");
    auto segments = tutorials.Get<std::vector<KeyedRecord>>("tutorialSegments");
    // With the whole Trash segment gone, no other one sets "TrashEnabled", which is what the first
    // expectation below relies on.
    std::erase_if(segments, [](const KeyedRecord& segment) { return segment.Get<std::string>("id") == "Trash"; });
    tutorials.Set("tutorialSegments", segments);
    Write("data/tutorials.json", tutorials);

    KeyedRecord diner = Read("data/worlds/diner.json");
    auto levels = diner.Get<std::vector<KeyedRecord>>("levelData");
    for (KeyedRecord& level : levels) {
        // Both levels get the same booster, and only the earlier may be complained about. The pair
        // thus marks out the stretch of levels in which fever has to be taught.
        if (level.Get<std::string>("id") == "diner_5_1" || level.Get<std::string>("id") == "diner_6_2") {
            level.Set("validBoosters", std::vector<std::string>{"PowerUp_InstantFever"});
        }
    }
    diner.Set("levelData", levels);
    Write("data/worlds/diner.json", diner);

    const Findings findings = Run();
    EXPECT_THAT(findings, Contains(HasSubstr("no tutorial sets \"TrashEnabled\"")));
    EXPECT_THAT(findings, Contains(HasSubstr("\"diner_5_1\" offers PowerUp_InstantFever before fever is taught")));
    // This rules out a finding of any kind that quotes diner_6_2, not just one about fever.
    EXPECT_THAT(findings, Not(Contains(HasSubstr("\"diner_6_2\""))));
}

} // namespace
