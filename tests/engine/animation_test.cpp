/*
 * Checks how animation curves, animators and skeletons behave, with the animations written as
 * JSON. Puppet builds a small object tree, adds the animator or skeleton to it and records the
 * events that fire. Apart from the curve test, each test then sets triggers or tracks, runs the
 * engine for some frames or seconds, and compares the state, the events or the look of the part.
 * Without a canvas, 100 in the data is 1 in the scene.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_data.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// An object with a child "Part" and, once it is given one, an animator whose events are written down.
class Puppet : public EngineFixture {
public:
    void Animate(std::string_view json) {
        animator = root->AddComponent<Animator>(AnimatorData::Read(Json::ParseRecord(json)));
        animator->OnEvent.Add(this, [this](const std::string& name) { events.push_back(name); });
    }

    /// Gives it a skeleton whose hand the part follows.
    Skeleton& AddSkeleton(std::string_view animations, float mix = 0) {
        // The hand rests 100 to the right of the arm, so the part that follows it stands at x = 1
        // until an animation moves a bone.
        KeyedRecord record = Json::ParseRecord(R"({"bones": {"arm": {}, "hand": {"parent": "arm", "at": [100, 0]}}})");
        record.SetAll({{"mix", mix}, {"animations", Json::Parse(animations)}});
        Skeleton& skeleton = root->AddComponent<SkeletonAnimation>(SkeletonData::Read(record))->GetSkeleton();
        skeleton.AddFollower("hand", part);
        return skeleton;
    }

    /// Sets them all in one frame, and runs it.
    const std::string& Fire(std::initializer_list<const char*> triggers) {
        // All are set before the frame runs, so they meet in the same update. An empty list just
        // runs the frame.
        for (const char* trigger : triggers) animator->SetTrigger(trigger);
        RunFrames();
        return animator->CurrentState();
    }

    // The root is made from the stage and the part from the root, so these three must stay
    // declared in this order.
    Ref<SceneObject> stage = SceneObject::Create("Stage");
    Ref<SceneObject> root = stage->AddChild("Puppet");
    Ref<SceneObject> part = root->AddChild("Part");
    Ref<Animator> animator;
    std::vector<std::string> events;
};

// Shut is listed first and is where the door starts. Open lasts 1 second, up to its last key, and
// then goes to Wide. Only Wide has a transition with a trigger of another name, Slam; Open, Ajar
// and Wide are entered by a trigger of their own name.
constexpr const char* DOOR = R"({"states": {
    "Shut": {"Part.alpha": 0},
    "Open": {"Part.x": "0:0 1:100~linear", "events": "0:Began 0.5:Half end:Done", "next": "Wide"},
    "Wide": {"to": {"Slam": "Shut"}},
    "Ajar": {"Part.active": "off"}}})";

} // namespace

TEST(AnimationCurve, EasesBetweenKeysAndStaysLevelOutside) {
    // A key's easing shapes the way towards it: at time 2, half way from 10 to 0, easing in has
    // covered 0.5 * 0.5 = 0.25 of the way, which gives 7.5.
    const AnimationCurve curve{{0, 0}, {1, 10}, {3, 0, Easing::In}};
    for (const auto [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 2.5f}, {1.f, 10.f}, {2.f, 7.5f}, {9.f, 0.f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
}

TEST(Animator, PlaysAStateWithItsEventsOnTopOfTheOwnPlacement) {
    Puppet door;
    door.Animate(DOOR);
    EXPECT_EQ(door.part->LocalAlpha(), 0);

    door.Fire({"Open"});
    // A state's x is added to the part's own position, even to one set while the state plays:
    // after half a second it is 2 + 50 / 100 = 2.5. Open names no alpha, so the part's own 1
    // replaces the 0 of Shut.
    door.part->SetLocalPosition({2, 0});
    door.RunSeconds(0.5f);
    EXPECT_EQ(door.part->LocalAlpha(), 1);
    EXPECT_NEAR(door.part->Position().x, 2.5, 1e-4);
    EXPECT_THAT(door.events, ElementsAre("Began", "Half"));

    // This reaches the end of Open, which fires "Done" and moves on to Wide. Wide names no x, so
    // the part is back at its own 2.
    door.RunSeconds(0.5f);
    EXPECT_THAT(door.events, ElementsAre("Began", "Half", "Done"));
    EXPECT_EQ(door.animator->CurrentState(), "Wide");
    EXPECT_EQ(door.part->Position().x, 2);
}

TEST(Animator, CountsPixelsOnACanvas) {
    Puppet door;
    // With a RectTransform on the root, 40 in the data is 40 in the position and is not divided by
    // 100.
    RectTransform::Of(*door.root);
    door.Animate(R"({"states": {"Lifted": {"Part.y": 40}}})");
    EXPECT_EQ(door.part->Position().y, 40);
}

TEST(Animator, TriggersWaitForTheirTransitionAndGoInTheOrderTheyWereSet) {
    Puppet door;
    door.Animate(DOOR);
    // Both triggers are used up in one frame, in the order they were set, so the last one decides
    // the state.
    EXPECT_EQ(door.Fire({"Ajar", "Open"}), "Open");
    EXPECT_EQ(door.Fire({"Open", "Ajar"}), "Ajar");

    // Slam has no transition out of Shut or Open, so it stays set. When Open ends after 1 second
    // and Wide is entered, the waiting Slam leads straight on to Shut.
    EXPECT_EQ(door.Fire({"Slam", "Open"}), "Open");
    door.RunSeconds(1);
    EXPECT_EQ(door.animator->CurrentState(), "Shut");

    door.Fire({"Slam"});
    // Without the reset, the Slam set in the line above would still be waiting and would carry the
    // door from Wide to Shut.
    door.animator->ResetTrigger("Slam");
    EXPECT_EQ(door.Fire({"Wide"}), "Wide");
    door.Fire({"Knock"});
    EXPECT_TRUE(door.log.Contains("no parameter \"Knock\""));
}

TEST(Animator, SwitchedOffItForgetsAllButTheTriggersOfTheFrameThatWakesIt) {
    Puppet door;
    door.Animate(DOOR);
    door.Fire({"Ajar"});
    // Ajar had switched the part off. Switching the animator's object off gives the part its own
    // active flag back.
    door.root->SetActive(false);
    EXPECT_TRUE(door.part->IsActiveSelf());

    // A frame passes while the object is off, so this trigger is lost and the door wakes in its
    // first state.
    door.Fire({"Open"});
    door.root->SetActive(true);
    EXPECT_EQ(door.Fire({}), "Shut");

    door.root->SetActive(false);
    // No frame runs between this trigger and the waking, so the trigger is kept and taken in the
    // next frame.
    door.animator->SetTrigger("Open");
    door.root->SetActive(true);
    EXPECT_EQ(door.Fire({}), "Open");
}

TEST(Animator, OnlyAnUnscaledOneRunsWhileTimeStandsStill) {
    for (const bool unscaled : {false, true}) {
        Puppet door;
        door.Animate(DOOR);
        door.animator->SetUnscaled(unscaled);
        Time::SetTimeScale(0);
        // The trigger is taken even at a time scale of 0, so both animators enter Open. Only the
        // unscaled one gets through its 1 second and on to Wide.
        door.Fire({"Open"});
        door.RunSeconds(2);
        EXPECT_EQ(door.animator->CurrentState(), unscaled ? "Wide" : "Open");
    }
}

TEST(Animator, LayersShareParametersAndTheLaterOneWins) {
    Puppet lamp;
    const auto renderer = lamp.part->AddComponent<SpriteRenderer>();
    renderer->SetColour(Colour::Black());
    lamp.Animate(R"({"layers": [
        {"states": {"Off": {}, "On": {"Part.colour": "#ff0000"}}, "any": {"Lit": "On", "!Lit": "Off"}},
        {"states": {"Cool": {"to": {"Lit Heat>0.5": "Hot"}}, "Hot": {"Part.colour": "#0000ff", "to": {"!Lit": "Cool"}}}}]})");
    struct Case {
        bool lit;
        float heat;
        uint32_t colour;
    };
    // Heat alone does not lead to Hot, and 0.5 is not above 0.5, so the second case shows the red
    // of the first layer. At 0.6 both layers set a colour and the blue of the later one wins.
    // Unlit, neither sets one and the renderer's own black returns.
    for (const Case c : {Case{false, 1, 0}, {true, 0.5f, 0xff0000}, {true, 0.6f, 0x0000ff}, {false, 1, 0}}) {
        lamp.animator->SetBool("Lit", c.lit);
        lamp.animator->SetFloat("Heat", c.heat);
        lamp.RunFrames();
        EXPECT_EQ(renderer->GetColour(), Colour::Hex(c.colour)) << c.lit << " " << c.heat;
    }
}

TEST(Animator, BlendsOutOfThePoseBefore) {
    Puppet sign;
    sign.Animate(R"({"states": {"Big": {"Part.scale": 3}, "Rest": {"blend": 0.2}}})");
    sign.Fire({"Rest"});
    // Two frames into the blend the scale is 2, half way from the 3 of Big to the part's own 1.
    sign.RunFrames(2);
    EXPECT_NEAR(sign.part->GetPose().scale.x, 2, 1e-3);
    sign.RunFrames(4);
    EXPECT_EQ(sign.part->GetPose(), Pose());
}

TEST(Animator, ALongFrameLosesNoEventAndACircleOfStatesDoesNotHang) {
    Puppet clock;
    clock.Animate(
        R"({"states": {"Run": {"loop": true, "events": "0.1:Tick"}, "A": {"next": "B"}, "B": {"next": "A"}}})");
    clock.RunFrames();
    // The event at 0.1 is all that gives Run a length, so a loop takes 0.1 seconds and this single
    // frame passes the event three times.
    clock.engine->RunFrame(0.31f);
    EXPECT_THAT(clock.events, ElementsAre("Tick", "Tick", "Tick"));
    // A and B have no length and lead to each other. The frame has to return all the same; which
    // of the two it stops in is left open.
    EXPECT_NE(clock.Fire({"A"}), "Run");
}

TEST(Animator, CallsReachAnAncestorWhichMayDestroyTheObject) {
    struct Remover : Component, AnimationEventReceiver {
        bool ReceiveAnimationEvent(std::string_view function, const std::string& path) override {
            // The path is looked up from the stage, which holds this component, so "Puppet" is the
            // animator's own object. Returning false for any other function is what makes Sing go
            // unreceived.
            if (function == "Remove") Object().Find(path)->Destroy();
            return function == "Remove";
        }
    };
    Puppet puppet;
    puppet.stage->AddComponent<Remover>();
    // The raw string needs the delimiter "json" because its text contains a bracket followed by a
    // quote, which would end a plain one. Sing comes after the call that destroys the object and
    // must still be handled. Neither call is passed on as a named event.
    puppet.Animate(R"json({"states": {"Go": {"Part.active": "off", "events": "0:Remove(Puppet) 0:Sing(la)"}}})json");
    puppet.RunFrames(2);
    EXPECT_FALSE(puppet.root);
    EXPECT_THAT(puppet.events, IsEmpty());
    EXPECT_TRUE(puppet.log.Contains("Nothing receives the animation event Sing(la)"));
}

TEST(Animator, AStateLastsAsLongAsItsSkeletonAnimation) {
    Puppet puppet;
    puppet.AddSkeleton(R"({"Reach": {"arm.x": "0:0 1:100~linear"}})");
    puppet.Animate(R"({"states": {"Idle": {}, "Reach": {"play": "Reach", "events": "end:Reached", "next": "Idle"}}})");
    puppet.Fire({"Reach"});
    puppet.RunSeconds(0.9f);
    // The hand rests at 1 and the arm has moved 0.9 of its 100, which gives 1.9. The state has no
    // keys of its own, so its end and its next state wait for the skeleton's 1 second.
    EXPECT_NEAR(puppet.part->Position().x, 1.9, 0.05);
    EXPECT_THAT(puppet.events, IsEmpty());
    puppet.RunSeconds(0.1f);
    EXPECT_THAT(puppet.events, ElementsAre("Reached"));
    EXPECT_EQ(puppet.part->Position().x, 1);
}

TEST(Skeleton, QueuedAnimationsFollowAndHigherTracksWin) {
    Puppet puppet;
    Skeleton& skeleton = puppet.AddSkeleton(R"({
        "Raise": {"arm.rotation": "0:0 0.5:90"}, "Hold": {"arm.rotation": 90, "hand.x": "0:0 1:100~linear"},
        "Drop": {"arm.rotation": -90}})");
    skeleton.SetAnimation(0, "Raise", false);
    skeleton.AddAnimation(0, "Hold", true);
    // Raise takes 0.5 seconds, so Hold has run for 1.5 and is half way through its second loop.
    // The hand is then 100 + 50 from the arm, turned upwards by 90 degrees: y = 1.5.
    puppet.RunSeconds(2);
    EXPECT_EQ(skeleton.Current(0)->name, "Hold");
    EXPECT_NEAR(puppet.part->Position().y, 1.5, 1e-3);

    // Drop on track 1 overrides only the rotation. The hand's x still comes from Hold, now 0.8
    // into its loop, so the distance of 1.8 points downwards.
    skeleton.SetAnimation(1, "Drop", false);
    puppet.RunSeconds(0.3f);
    EXPECT_NEAR(puppet.part->Position().y, -1.8, 1e-3);
}

TEST(Skeleton, EasesFromOneAnimationIntoTheNextButNotIntoItsFirst) {
    Puppet puppet;
    Skeleton& skeleton = puppet.AddSkeleton(R"({"Up": {"arm.y": 100}, "Down": {"arm.y": -100}})", 0.4f);
    skeleton.SetAnimation(0, "Up", false);
    // Nothing played before Up, so it applies in full at once, in spite of the mix of 0.4 seconds.
    puppet.RunFrames();
    EXPECT_EQ(puppet.part->Position().y, 1);
    skeleton.SetAnimation(0, "Down", false);
    // Half of the mix has passed, so the part is midway between 1 and -1.
    puppet.RunSeconds(0.2f);
    EXPECT_NEAR(puppet.part->Position().y, 0, 1e-3);
}
