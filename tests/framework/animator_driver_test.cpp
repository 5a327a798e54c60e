#include "framework/animation/animator_driver.h"

#include "framework/animation/animator_receivers.h"
#include "support/engine_fixture.h"

using namespace Corvane;

TEST(AnimatorDriver, RunsOneShotsOnceAndBeforeKeptActions) {
    EngineFixture game;
    const auto driver = AddAnimator(SceneObject::Create("Door"), "popup");
    std::string heard;
    const auto note = [&](char letter) { return Action(&game, [&heard, letter] { heard += letter; }); };

    const Action removed = note('x');
    driver->AddEvent("OpenComplete", note('k'));
    driver->AddEvent("OpenComplete", removed);
    driver->RemoveEvent("OpenComplete", removed);
    driver->AddOneShotEvent("OpenComplete", note('o'));
    driver->AddOneShotEvent("OpenComplete", {&game, [&] { driver->AddOneShotEvent("OpenComplete", note('x')); }});
    for (int i = 0; i < 2; ++i) {
        driver->Trigger("Open");
        game.RunSeconds(1);
    }
    EXPECT_EQ(heard, "okk");
}

TEST(AnimatorDriver, AWaitForAnEventThatNeverComesEnds) {
    EngineFixture game;
    const auto driver = AddAnimator(SceneObject::Create("Door"), "popup");
    const RoutineHandle wait = driver->StartRoutine(driver->TriggerAndWait("Open", "Misspelt"));
    EXPECT_TRUE(game.RunUntil([&] { return !wait.IsRunning(); }));
    EXPECT_TRUE(game.log.Contains("did not raise \"Misspelt\""));
}

TEST(SkeletonAnimatorListener, ParsesANameAndATrack) {
    using Key = SkeletonAnimatorListener::AnimationKey;
    const std::pair<std::string, Key> cases[] = {
        {"Wave", {"Wave", 0, true}},
        {"Wave|2", {"Wave", 2, true}},
        {"Wave|x", {"Wave", 0, false}},
        {"Wave|1|2", {}},
        {"Wave|", {}},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(SkeletonAnimatorListener::ParseAnimationKey(text), key) << text;
}
