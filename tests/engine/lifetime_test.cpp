/*
 * Checks when components are created, enabled, run and destroyed, and what becomes of events,
 * scene loads and routines once their objects are gone. Probes append notes to one trace that the
 * fixture owns. A test sets up objects, lets the engine take its steps with RunFrames and then
 * compares the whole trace, so an extra, lost or misplaced step fails it. The last tests cover the
 * time scale and placement under a parent.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

// Puts its object's name before each note, so that one trace shows the order of steps across
// several objects.
class Probe : public Component {
public:
    Probe(Trace* trace, bool destroysItself = false) : trace(trace), destroysItself(destroysItself) {}

    void Note(const std::string& what) { trace->push_back(Object().Name() + " " + what); }
    void HandlePing() { Note("ping"); }

    Routine Tick() {
        // The wait stands in the loop's step, so the first tick is noted as the routine starts and
        // RunFrames(2) gives three.
        for (;; co_await WaitForNextFrame()) Note("tick");
    }

    // Waits a frame first so that the deed runs from the engine's own step and not inside
    // StartRoutine. The second wait is already fulfilled, so "went on" tells whether the routine
    // was still let through it.
    Routine Do(std::function<void()> deed) {
        co_await WaitForNextFrame();
        deed();
        Note("did");
        co_await WaitUntil([] { return true; });
        Note("went on");
    }

    Routine Await(Routine inner) {
        co_await std::move(inner);
        Note("resumed");
    }

    Event<> OnPing;

private:
    Trace* trace;
    bool destroysItself;

    friend class Stepper;
};

class Stepper : public Probe {
public:
    using Probe::Probe;

private:
    void CreateStep() override {
        Note("create");
        if (destroysItself) Object().Destroy();
    }
    void EnableStep() override { Note("enable"); }
    void StartStep() override { Note("start"); }
    void FrameStep() override { Note("frame"); }
    void DisableStep() override { Note("disable"); }
    void DestroyStep() override { Note("destroy"); }
};

struct Lifetimes : testing::Test, EngineFixture {
    Ref<Probe> AddProbe(std::string name) { return SceneObject::Create(std::move(name))->AddComponent<Probe>(&trace); }
    // Members are destroyed after this body and base classes after them, so the engine has to stop
    // here, while the trace can still take notes.
    ~Lifetimes() override { StopEngine(); }

    Trace trace;
};

TEST_F(Lifetimes, StepsComeInOrderAndCreationWaitsForTheWholeCopy) {
    const Template<Stepper> pair("a", [&](Ref<SceneObject> root) {
        auto made = root->AddComponent<Stepper>(&trace);
        root->AddChild("b")->AddComponent<Stepper>(&trace);
        EXPECT_TRUE(trace.empty());
        return made;
    });
    const auto a = pair.Instantiate();
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("a(Clone) create", "a(Clone) enable", "b create", "b enable", "a(Clone) start",
                                   "b start", "a(Clone) frame", "b frame"));

    a->Object().SetActive(false);
    a->Object().Destroy();
    trace.clear();
    // Destroy takes effect with the next frame: until then the reference holds, and afterwards a
    // call through it throws.
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("a(Clone) destroy", "b destroy"));
    EXPECT_THROW(a->HandlePing(), DeadReference);

    const Template<Component> base = pair;
    EXPECT_TRUE(base.As<Probe>());
    EXPECT_FALSE(base.As<SceneObject>());
}

TEST_F(Lifetimes, AnObjectDestroyedWhileCreatedNeverStartsNorDoItsChildren) {
    BuildObject("a", {}, [&](Ref<SceneObject> root) {
        root->AddComponent<Stepper>(&trace, true);
        root->AddChild("b")->AddComponent<Stepper>(&trace);
    });
    RunFrames(2);
    // The create step did run, so its destroy step follows; b was never created and gets neither.
    EXPECT_THAT(trace, ElementsAre("a create", "a destroy"));
}

TEST_F(Lifetimes, AnEventCallsItsSnapshotWhateverHandlersDo) {
    auto event = std::make_unique<Event<>>();
    const auto a = AddProbe("a");
    event->Add(a, &Probe::HandlePing);
    // Runs between the two pings and takes out one registration of a. The second ping still comes
    // from the snapshot, and the registration that is left gives the "a ping" of the next call.
    event->Add(this, [&] { event->Remove(a, &Probe::HandlePing); });
    event->Add(a, &Probe::HandlePing);
    (*event)();
    EXPECT_THAT(trace, ElementsAre("a ping", "a ping"));

    event->RemoveAll(this);
    // The event is gone before b's turn, so the call may not touch it after a handler returns.
    event->Add(this, [&] { event.reset(); });
    event->Add(AddProbe("b"), &Probe::HandlePing);
    trace.clear();
    (*event)();
    EXPECT_THAT(trace, ElementsAre("a ping", "b ping"));
}

TEST_F(Lifetimes, ACallbackThatOutlivesItsSceneDoesNothing) {
    Action callback;
    Ref<Probe> survivor;
    Scenes::Get().Register("room", [&] {
        callback = {AddProbe("a"), &Probe::HandlePing};
        (survivor = AddProbe("b"))->Object().SurviveSceneLoads();
    });
    const auto load = Scenes::Get().LoadAsync("room");
    // Holds the load at 0.9 before the scene's builder runs, which is why the callback is still
    // empty.
    load->allowSceneActivation = false;
    RunFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(callback);
    load->allowSceneActivation = true;
    RunFrames();
    callback();
    Scenes::Get().UnloadAsync(load->scene);
    RunFrames();
    callback();
    EXPECT_THAT(trace, ElementsAre("a ping"));
    EXPECT_TRUE(survivor);
}

TEST_F(Lifetimes, ARoutineCanEndItselfFromItsOwnStep) {
    struct Case {
        void (*deed)(Probe&);
        Trace expected;
    };
    // Destroying leaves the routine alive for the rest of the frame, so it passes the fulfilled
    // wait; the other two deeds end it at that wait.
    for (const Case& c : {Case{[](Probe& p) { p.StopAllRoutines(); }, {"a did"}},
                          Case{[](Probe& p) { p.Object().SetActive(false); }, {"a did"}},
                          Case{[](Probe& p) { p.Object().Destroy(); }, {"a did", "a went on"}}}) {
        trace.clear();
        const auto a = AddProbe("a");
        const auto routine = a->StartRoutine(a->Do([&] { c.deed(*a); }));
        RunFrames(3);
        EXPECT_EQ(trace, c.expected);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(Lifetimes, AnAwaitedRoutineEndsWithItsOwnObject) {
    const auto a = AddProbe("a");
    const auto b = AddProbe("b");
    // The inner routine belongs to b although a starts it. Tick never returns, so only b's end can
    // let a resume.
    a->StartRoutine(a->Await(b->Tick()));
    b->Object().Destroy();
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("b tick", "b tick", "a resumed"));
}

TEST_F(Lifetimes, AFailingRoutineIsLoggedWithItsPathAndTheGameGoesOn) {
    const auto a = AddProbe("a");
    a->StartRoutine(a->Await(a->Do([] { throw std::runtime_error("burnt"); })));
    a->StartRoutine(a->Tick());
    RunFrames(2);
    expectedFailures = 1;
    EXPECT_TRUE(log.Contains("Probe on a: burnt"));
    EXPECT_THAT(trace, ElementsAre("a tick", "a tick", "a tick"));
}

Routine Sleep(bool real) {
    if (real) co_await WaitForRealSeconds(1);
    if (!real) co_await WaitForSeconds(1);
}

TEST_F(Lifetimes, OnlyRealSecondsPassAtTimeScaleZero) {
    const auto a = AddProbe("a");
    Time::SetTimeScale(0);
    const auto real = a->StartRoutine(Sleep(true));
    const auto scaled = a->StartRoutine(Sleep(false));
    RunFrames(31);
    EXPECT_FALSE(real.IsRunning());
    EXPECT_TRUE(scaled.IsRunning());
}

TEST_F(Lifetimes, AChildFollowsAMirroredParentAndCanLeaveItInPlace) {
    const auto parent = SceneObject::Create("parent");
    const auto child = parent->AddChild("child");
    child->SetLocalPosition({1, 2});
    EXPECT_EQ(child->Position(), Vec2(1, 2));
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale({-2, 1});
    // The child's x becomes 10 + 1 * -2 = 8, and its y stays 0 + 2 * 1 = 2.
    EXPECT_EQ(Scenes::Get().Find("parent/child")->Position(), Vec2(8, 2));
    child->SetParent({}, Keep::WorldPlacement);
    EXPECT_EQ(child->LocalPosition(), Vec2(8, 2));
    EXPECT_EQ(child->LocalScale(), Vec2(-2, 1));
}

} // namespace
