/*
 * Runs scene changes through the navigation manager and records what the scenes and the loading
 * screen go through. Both write to one trace, so a test can compare the order of steps across
 * them. A change is started by a push or a pop, and Settle then runs the engine until it is over
 * and hands out the steps since the last call. The last two tests leave the manager alone and
 * drive the loading screen directly.
 */
#include <gmock/gmock.h>
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/navigation/navigation_scene_manager.h"

#include "support/engine_fixture.h"

using namespace Corvane;
using testing::ElementsAre;
using ScreenState = AbstractLoadingScreen::LoadingScreenState;

namespace {

using Trace = std::vector<std::string>;

// Two unrelated kinds of scene data. TracingScene asks for an Order, so an entry that carries a
// Receipt brings out the error for wrong data.
struct Order : ISceneData {};
struct Receipt : ISceneData {};

class SlowScreen : public AbstractLoadingScreen {
public:
    // The screen must stay open for at least 2 seconds. Its animations add 0.3 s and wait in real
    // time, so they also finish while the time scale is 0.
    SlowScreen() : AbstractLoadingScreen(2) {}

private:
    Routine AnimateOpen() override { co_await WaitForRealSeconds(0.3f); }
    Routine AnimateClosed() override { co_await WaitForRealSeconds(0.3f); }
    void InstantOpen() override {}
    void InstantClose() override {}
};

class TracingScene : public SceneController {
public:
    explicit TracingScene(Trace* trace) : trace(trace) {}

    void OnSceneCreate(std::shared_ptr<SceneData> entry) override {
        SceneController::OnSceneCreate(entry);
        // Noted before the data is read, so the step is in the trace even if reading fails.
        Note("create");
        order = entry->GetSceneData<Order>();
    }
    Routine OnSceneWillEnable() override { return Step("will enable"); }
    Routine OnSceneEnable() override { return Step("enable"); }
    Routine OnSceneWillDisable() override { return Step("will disable"); }
    void OnSceneDisabled() override { Note("disabled"); }

    std::shared_ptr<Order> order;

private:
    void Note(const std::string& step) { trace->push_back(Object().Name() + " " + step); }
    // Takes the string by value because the routine outlives the call that passed a temporary. The
    // wait for a frame makes the order meaningful: a manager that did not wait for the step would
    // record later steps before it.
    Routine Step(std::string step) {
        co_await WaitForNextFrame();
        Note(step);
    }

    Trace* trace;
};

struct Navigation : testing::Test, EngineFixture {
    Navigation() {
        for (std::string name : {"Map", "Kitchen"}) {
            // Loading happens after this loop has ended, so the name is copied. The trace is
            // reached through the fixture, which outlives the scenes' use of it.
            Scenes::Get().Register(name, [=, this] { SceneObject::Create(name)->AddComponent<TracingScene>(&trace); });
        }
        Scenes::Get().Register("Start", [] {});
        Scenes::Get().Load("Start");

        const auto object = SceneObject::Create("Navigation");
        // The first push unloads the Start scene, which would otherwise take the manager with it
        // in the middle of the change.
        object->SurviveSceneLoads();
        const Template<SlowScreen> slow("Slow", [](Ref<SceneObject> root) { return root->AddComponent<SlowScreen>(); });
        navigation =
            object->AddComponent<NavigationSceneManager>(object, std::vector<Template<AbstractLoadingScreen>>{slow});
        navigation->Initialize();
        screen = navigation->GetLoadingScreen("Slow");
        screen->OnLoadingScreenOpen.Add(this, [this] { trace.push_back("open"); });
        screen->OnLoadingScreenClosed.Add(this, [this] { trace.push_back("closed"); });
    }

    Trace Settle() {
        // A change that hangs fails here after the limit instead of blocking the run. Emptying the
        // trace lets the next comparison cover one change alone.
        EXPECT_TRUE(RunUntil([this] { return !navigation->IsLoadingScene(); }, 10));
        return std::exchange(trace, {});
    }

    Trace trace;
    Ref<NavigationSceneManager> navigation;
    Ref<AbstractLoadingScreen> screen;
    std::shared_ptr<Order> order = std::make_shared<Order>();
};

} // namespace

TEST_F(Navigation, ACoveredSceneIsUnloadedAndRebuiltFromItsOwnData) {
    navigation->PushScene("Map", {"Slow"}, order);
    EXPECT_THAT(Settle(), ElementsAre("open", "Map create", "Map will enable", "closed", "Map enable"));
    EXPECT_FALSE(Scenes::Get().GetSceneByName("Start"));

    // A different Order from the one given to Map. The pointer comparison after the pop can then
    // tell whether Map was rebuilt from its own data or from that of the scene above it.
    navigation->PushScene("Kitchen", {"Slow"}, std::make_shared<Order>());
    EXPECT_THAT(Settle(), ElementsAre("Map will disable", "open", "Map disabled", "Kitchen create",
                                      "Kitchen will enable", "closed", "Kitchen enable"));
    EXPECT_FALSE(Scenes::Get().GetSceneByName("Map"));

    // With game time stopped, the pop must still get through its waits and animations.
    Time::SetTimeScale(0);
    navigation->PopScene({"Slow"});
    EXPECT_THAT(Settle(), ElementsAre("Kitchen will disable", "open", "Kitchen disabled", "Map create",
                                      "Map will enable", "closed", "Map enable"));
    EXPECT_FALSE(Scenes::Get().GetSceneByName("Kitchen"));
    EXPECT_EQ(Scenes::Get().FindComponent<TracingScene>()->order, order);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Navigation, RefusesASecondChangeAndThePopOfTheLastScene) {
    EXPECT_FALSE(navigation->PopScene({"Slow"}));
    EXPECT_TRUE(navigation->PushScene("Map", {"Slow"}, order));
    // No frame has run since the push above, so that change is still under way and this one is
    // turned down.
    EXPECT_FALSE(navigation->PushScene("Kitchen", {"Slow"}, order));
    Settle();
    // Start does not count as a scene to return to, so Map is the last one and stays.
    EXPECT_FALSE(navigation->PopScene({"Slow"}));

    EXPECT_EQ(navigation->CurrentScene()->SceneID(), "Map");
    EXPECT_EQ(log.Count("Popping the last scene"), 2);
}

TEST_F(Navigation, AChangeEndsDespiteAMissingScreenAnOpenScreenOrWrongData) {
    navigation->PushScene("Map", {"Missing"}, order);
    // Without its screen the change goes on uncovered, and the trace has neither open nor closed.
    EXPECT_THAT(Settle(), ElementsAre("Map create", "Map will enable", "Map enable"));
    EXPECT_TRUE(log.Contains("Cannot find loading with screen ID: Missing"));

    // The screen is already open when the change asks for it. Together with the wrong data this
    // must not leave the screen covering the game.
    screen->OpenImmediate();
    expectedFailures = 1;
    navigation->PushScene("Kitchen", {"Slow"}, std::make_shared<Receipt>());
    Settle();
    EXPECT_TRUE(log.Contains("Cannot cast ISceneController data object"));
    EXPECT_EQ(screen->State(), ScreenState::Closed);
}

TEST_F(Navigation, ALoadingScreenStaysItsMinimumTimeUnlessClosedImmediately) {
    screen->OpenImmediate();
    screen->Close();
    // Closing waits out the 2 s minimum and then animates for 0.3 s, so it ends at about 2.3 s:
    // after 2.1 s it is still closing, and after 2.5 s the object is inactive.
    RunSeconds(2.1f);
    EXPECT_EQ(screen->State(), ScreenState::Closing);
    RunSeconds(0.4f);
    EXPECT_FALSE(screen->Object().IsActiveSelf());

    screen->OpenImmediate();
    screen->CloseImmediate();
    // The screen is already closed, so this request adds nothing to the trace.
    screen->Close();
    EXPECT_THAT(trace, ElementsAre("open", "closed", "open", "closed"));
}

TEST_F(Navigation, ALoadingScreenDropsTheAnimationThatARequestReverses) {
    screen->OpenImmediate();
    screen->Close();
    screen->Open();
    // Longer than the minimum time and the closing animation together, so a close that was not
    // really dropped would show in the state or the trace.
    RunSeconds(5);
    EXPECT_EQ(screen->State(), ScreenState::Open);

    screen->CloseImmediate();
    screen->Open();
    screen->Close();
    RunSeconds(5);
    // The first half opens twice without a close between. The second half closes twice, and the
    // opening that was reversed is not announced.
    EXPECT_THAT(trace, ElementsAre("open", "open", "closed", "closed"));
}
