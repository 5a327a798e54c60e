/*
 * Plays the animation components in a small running engine and looks at what comes out. Tests that
 * play something build an EngineFixture first, then an object with its animator or skeleton, and
 * then let time pass, because events, waits and clicks come from the running animation. Results
 * are read from strings, counters, track times or the log. Parsing an animation key is a plain
 * function and needs no engine.
 */
#include "framework/animation/animator_driver.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_data.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "framework/animation/animator_button.h"
#include "framework/animation/animator_receivers.h"
#include "framework/animation/skeleton_animation_offset.h"
#include "support/engine_fixture.h"

using namespace Corvane;

TEST(AnimatorDriver, RunsOneShotsOnceAndBeforeKeptActions) {
    EngineFixture game;
    const auto driver = AddAnimator(SceneObject::Create("Door"), "popup");
    std::string heard;
    const auto note = [&](char letter) { return Action(&game, [&heard, letter] { heard += letter; }); };

    // Held in a variable so that adding and removing pass the same action. If the removal failed,
    // an x would turn up in the result.
    const Action removed = note('x');
    driver->AddEvent("OpenComplete", note('k'));
    driver->AddEvent("OpenComplete", removed);
    driver->RemoveEvent("OpenComplete", removed);
    driver->AddOneShotEvent("OpenComplete", note('o'));
    // This one-shot adds another while the event is being raised. The late x is not heard, even at
    // the second opening, so the first opening gives o and k and the second gives k alone.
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
    // The animator does not raise this event, so the routine has to give up by itself and log the
    // name. Otherwise its caller would hang.
    const RoutineHandle wait = driver->StartRoutine(driver->TriggerAndWait("Open", "Misspelt"));
    EXPECT_TRUE(game.RunUntil([&] { return !wait.IsRunning(); }));
    EXPECT_TRUE(game.log.Contains("did not raise \"Misspelt\""));
}

TEST(SkeletonAnimatorListener, ParsesANameAndATrack) {
    using Key = SkeletonAnimatorListener::AnimationKey;
    // A bare name means track 0. A track that is no number keeps the name but clears the flag,
    // while a second bar or an empty track gives a default key.
    const std::pair<std::string, Key> cases[] = {
        {"Wave", {"Wave", 0, true}},
        {"Wave|2", {"Wave", 2, true}},
        {"Wave|x", {"Wave", 0, false}},
        {"Wave|1|2", {}},
        {"Wave|", {}},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(SkeletonAnimatorListener::ParseAnimationKey(text), key) << text;
}

TEST(AnimatorButton, AClickWaitsForItsPressAnimationAndComesOncePerPress) {
    EngineFixture game;
    const auto object = SceneObject::Create("Bell");
    const auto animator = object->AddComponent<Animator>(AnimatorData::Read(Json::ParseRecord(R"({"states": {
        "Still": {},
        "Pressed": {".scale": "0:1 0.1:0.9 0.3:1", "events": "0.2:Rung", "next": "Still"}}})")));
    const auto button = object->AddComponent<AnimatorButton>(object->AddComponent<AnimatorDriver>(animator), "Rung");
    int clicks = 0;
    button->OnClick.Add(&game, [&] { ++clicks; });
    game.RunFrames();

    button->SetInteractable(false);
    button->HandlePointerClick({});
    game.RunSeconds(1);
    EXPECT_EQ(clicks, 0) << "A locked button plays nothing and registers nothing.";

    button->SetInteractable(true);
    // Both presses come before the animation reaches Rung at 0.2 s. After 0.1 s nothing has
    // clicked, after 0.3 s both have, and the further second shows that no click is repeated.
    button->HandlePointerClick({});
    button->HandlePointerClick({});
    game.RunSeconds(0.1f);
    EXPECT_EQ(clicks, 0);
    game.RunSeconds(0.2f);
    EXPECT_EQ(clicks, 2);
    game.RunSeconds(1);
    EXPECT_EQ(clicks, 2);
}

TEST(SkeletonAnimationOffset, CopiesOfOneAnimationStartOutOfStep) {
    EngineFixture game;
    const auto data = SkeletonData::Read(
        Json::ParseRecord(R"({"bones": {"arm": {}}, "animations": {"Wave": {"arm.x": "0:0 2:100~linear"}}})"));
    const auto figure = [&](bool animated) {
        const auto object = SceneObject::Create("Figure");
        Skeleton& skeleton = object->AddComponent<SkeletonAnimation>(data)->GetSkeleton();
        if (animated) skeleton.SetAnimation(0, "Wave", true);
        object->AddComponent<SkeletonAnimationOffset>();
        return object;
    };
    const auto first = figure(true);
    const auto second = figure(true);
    const auto still = figure(false);
    game.RunFrames();

    const auto trackTime = [](const Ref<SceneObject>& object) { return Skeleton::On(*object)->Current(0)->trackTime; };
    for (const auto& object : {first, second}) {
        // The random offset lies between 0 and 1 second, and the frame just run may have added its
        // own length.
        EXPECT_GE(trackTime(object), 0);
        EXPECT_LE(trackTime(object), 1 + EngineFixture::FRAME);
    }
    EXPECT_NE(trackTime(first), trackTime(second));
    EXPECT_EQ(Skeleton::On(*still)->Current(0), nullptr);

    first->GetComponent<SkeletonAnimationOffset>()->SetTrackOffset(1.5f);
    EXPECT_DOUBLE_EQ(trackTime(first), 1.5);
    // Without a current track there is nothing to shift, and the call must not create one.
    still->GetComponent<SkeletonAnimationOffset>()->SetRandomTrackOffset();
    EXPECT_EQ(Skeleton::On(*still)->Current(0), nullptr);
}
