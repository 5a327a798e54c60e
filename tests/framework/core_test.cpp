/*
 * Checks the services, singletons, pools and small helpers that other code leans on. The types
 * below are the least that is needed to provoke each case: components with and without a service
 * name, a registry, and a network with scripted answers. Tests that touch scene objects or the log
 * start with an EngineFixture. Destroying and unloading take effect as frames run, so those tests
 * run frames before they look at the result.
 */
#include <gmock/gmock.h>
#include "framework/core/connectivity_tester.h"
#include "framework/core/object_pool.h"
#include "framework/core/scene_object_utility.h"
#include "framework/core/service_locator.h"
#include "framework/effects/effects_pool.h"
#include "platform/device.h"

#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

struct Oven : Component {
    // The attribute makes a component bindable and gives the name it is stored under. PizzaOven
    // inherits it and so shares the entry of Oven, while Spoon has none and is refused.
    static constexpr ServiceAttribute SERVICE{"Oven"};
};
struct PizzaOven : Oven {};
struct Spoon : Component {};

struct OvenRegistry : ServiceLocator {
    void Initialize() override {
        BindTemplate(
            Template<PizzaOven>("Oven", [](Ref<SceneObject> root) { return root->AddComponent<PizzaOven>(); }));
    }
};

template <class T>
Ref<T> Make() {
    return SceneObject::Create("Object")->AddComponent<T>();
}

/// Finishes every ping at once, with or without an answer, or never.
struct ScriptedNetwork : INetwork {
    std::shared_ptr<const Ping> StartPing(const std::string&) override {
        ++pings;
        // Hands out a copy, so a ping that has started keeps its outcome when the test changes
        // next.
        return std::make_shared<Ping>(next);
    }

    Ping next;
    int pings = 0;
};

} // namespace

TEST(ServiceLocator, TheFirstRegistryAndItsServicesOutliveTheirScene) {
    EngineFixture game;
    Scenes::Get().Register("Start", [] { Make<OvenRegistry>(); });
    const auto scene = Scenes::Get().Load("Start");
    const Ref<Oven> oven = ServiceLocator::Get<Oven>();
    // The second load makes a rival registry, and then the scene of the first one is unloaded. The
    // service fetched before both steps must still be the one that is found, under its base type
    // or its derived type.
    Scenes::Get().Load("Start");
    Scenes::Get().UnloadAsync(scene);
    game.RunFrames(2);

    ASSERT_TRUE(oven);
    EXPECT_EQ(ServiceLocator::Get<PizzaOven>(), oven);
    EXPECT_EQ(Scenes::Get().FindComponents<ServiceLocator>().size(), 1u);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(ServiceLocator, MisuseIsLoggedAndTheFirstBindingStays) {
    EngineFixture game;
    EXPECT_FALSE(ServiceLocator::Get<Oven>());
    const auto first = Make<Oven>();
    ServiceLocator::Bind(first);
    ServiceLocator::Bind(Make<PizzaOven>());
    ServiceLocator::Bind(Make<Spoon>());
    ServiceLocator::Bind(Ref<Oven>());

    using testing::HasSubstr;
    // One error for each misuse, in the order of the calls: a lookup before binding, a second
    // service under the same name, a component without a service name, and an empty reference.
    EXPECT_THAT(game.log.errors, testing::ElementsAre(HasSubstr("does not contain"), HasSubstr("already contains"),
                                                      HasSubstr("not a valid Service"), HasSubstr("empty service")));
    EXPECT_EQ(ServiceLocator::Get<Oven>(), first);
    EXPECT_FALSE(ServiceLocator::Has<Spoon>());
    // The entry exists but holds a plain Oven, so asking for the derived type throws instead of
    // giving an empty reference.
    EXPECT_THROW(ServiceLocator::Get<PizzaOven>(), std::bad_cast);
}

TEST(Singleton, IsMadeOnDemandReplacedWhenDestroyedAndNotMadeWhileQuitting) {
    EngineFixture game;
    const auto first = ConnectivityTester::Instance();
    const auto rival = Make<ConnectivityTester>();
    game.RunFrames();
    EXPECT_FALSE(rival);
    EXPECT_EQ(ConnectivityTester::Instance(), first);

    first->Object().Destroy();
    game.RunFrames();
    EXPECT_FALSE(ConnectivityTester::Initialized());
    ConnectivityTester::Instance()->Object().Destroy();
    // Destruction waits for the frame, so the instance still counts as initialized here. The frame
    // that follows removes it, and the empty result after Quit then proves that no new one was
    // made.
    EXPECT_TRUE(ConnectivityTester::Initialized());
    game.RunFrames();

    game.engine->Quit();
    EXPECT_FALSE(ConnectivityTester::Instance());
}

TEST(ConnectivityTester, OnlyAnAnsweredPingCountsAndEachChangeIsToldOnce) {
    EngineFixture game;
    const auto network = std::make_shared<ScriptedNetwork>();
    Platform::Get().network = network;
    std::vector<bool> changes;
    ConnectivityTester::Instance()->OnConnectivityChange.Add(&game,
                                                             [&](bool reachable) { changes.push_back(reachable); });

    const Ping lost{}, failed{.isDone = true}, answered{.isDone = true, .answered = true};
    // Starting from unreachable, the first failure is no change. The answers then give true,
    // nothing, false for the lost ping, true, and false. Six spells of 3.5 s make 21 s, so the
    // limit below allows one ping a second on average.
    for (const Ping& ping : {failed, answered, answered, lost, answered, failed}) {
        network->next = ping;
        game.RunSeconds(3.5f);
        EXPECT_EQ(ConnectivityTester::Instance()->InternetReachable(), ping.answered);
    }
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true, false));
    EXPECT_LE(network->pings, 21);
}

TEST(SceneObjectUtility, AChildIsUprightInTheWorldUnderATurnedParent) {
    EngineFixture game;
    const auto parent = SceneObject::Create("Parent");
    parent->SetLocalRotation(30);
    const auto child = SceneObject::Create("Child");
    child->SetLocalPosition({3, 4});
    // The child loses its own offset of (3, 4) and is turned back against its parent: a local
    // rotation of -30 cancels the 30 above it.
    SceneObjectUtility::SetParent(child, parent);

    EXPECT_EQ(child->LocalPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(child->Rotation(), 0);
}

TEST(ObjectPool, ReusesTheOldestAndForgetsWhatExceedsItsMaximum) {
    int made = 0, cleaned = 0;
    // The objects are their own serial numbers, so a number tells which object was handed out.
    ObjectPool<int> pool([&] { return ++made; }, [&](int&) { ++cleaned; }, 1, 2);
    for (int expected : {1, 2, 3}) EXPECT_EQ(pool.RequestObject(), expected);
    // With three lent and a maximum of 2, the 1 is cleaned but not kept, which leaves 2 as the
    // oldest. The repeated 2 and the unknown 9 are ignored, so five releases make three cleanings.
    for (int object : {1, 2, 2, 3, 9}) pool.Release(object);

    EXPECT_EQ(cleaned, 3);
    EXPECT_EQ(pool.ObjectCount(), 2);
    EXPECT_EQ(pool.RequestObject(), 2);
}

TEST(ListPool, AListComesBackEmptyAndIsNeverLentTwice) {
    EngineFixture game;
    auto& list = ListPool<int>::Get();
    list.assign(100, 7);
    ListPool<int>::Release(list);
    // If this release put the list back a second time, the two Get calls below would lend the same
    // list to two users.
    ListPool<int>::Release(list);

    EXPECT_TRUE(game.log.Contains("already released"));
    EXPECT_EQ(&ListPool<int>::Get(), &list);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(&ListPool<int>::Get(), &list);
}
