/*
 * Steps tweens along the fixture's clock and reads their value between steps. One test follows a
 * delayed pass and its reversal, the other what happens past the end of a pass in three modes.
 */
#include "engine/core/time.h"
#include "framework/animation/tweens.h"
#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

Ref<TweenRotation> MakeTween(TweenSettings settings) {
    return SceneObject::Create("Dial")->AddComponent<TweenRotation>(std::move(settings), 0.0f, 100.0f);
}

} // namespace

TEST(Tween, WaitsItsDelayEndsExactlyAndPlaysBack) {
    EngineFixture game;
    const auto tween = MakeTween({.tweenLength = 2, .startDelay = 0.5f});
    int completions = 0;
    tween->OnComplete.Add(&game, [&] { ++completions; });

    tween->Play(true);
    game.RunSeconds(0.45f);
    EXPECT_EQ(tween->Value(), 0);
    game.RunSeconds(1.05f);
    // 1.5 s have run, of which 0.5 s was delay, so the tween is 1 s into its 2 s.
    EXPECT_NEAR(tween->Value(), 50, 4);
    game.RunSeconds(1.2f);
    EXPECT_EQ(tween->Value(), 100);

    tween->Play(false);
    // 2.2 s is enough only if playing back skips the 0.5 s delay, since delay and pass together
    // take 2.5 s.
    game.RunSeconds(2.2f);
    EXPECT_EQ(tween->Value(), 0);
    EXPECT_EQ(completions, 2);

    tween->ResetToBeginning(false);
    EXPECT_EQ(tween->Value(), 100);
}

TEST(Tween, WrapsOrTurnsAtTheEndOfAPass) {
    struct Case {
        TweenMode mode;
        float after12Steps, after22Steps;
    };
    // After 12 steps of a 10-step pass, Loop is 2 steps into the next pass (20) and PingPong 2
    // steps back from the end (80). After 22 steps both are 2 steps up from the start.
    for (auto c : {Case{TweenMode::Once, 100, 100}, Case{TweenMode::Loop, 20, 20}, Case{TweenMode::PingPong, 80, 20}}) {
        EngineFixture game;
        const auto tween =
            MakeTween({.tweenLength = 10 * EngineFixture::FRAME, .tweenMode = c.mode, .useRealTime = true});
        // With scaled time stopped, the tween can advance only by real time.
        Time::SetTimeScale(0);
        game.RunFrames();
        tween->Play();
        game.RunFrames(12);
        EXPECT_NEAR(tween->Value(), c.after12Steps, 0.01);
        game.RunFrames(10);
        EXPECT_NEAR(tween->Value(), c.after22Steps, 0.01);
    }
}
