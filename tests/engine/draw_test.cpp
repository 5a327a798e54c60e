/*
 * Checks the order in which things are drawn, the area the camera shows, and the life of
 * particles. Each Mark adds its object's name to a page shared with the fixture, so a single
 * string such as "cabpo" shows the whole drawing order. Drawn composes the stage directly, without
 * running a frame.
 */
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sorting_group.h"
#include "engine/draw/stage.h"
#include "support/engine_fixture.h"

namespace {

/// Draws by writing its object's name.
class Mark : public Drawable {
public:
    Mark(std::string& page, int order) : page(page) { SetSortingOrder(order); }
    void Draw(DrawList&) override { page += Object().Name(); }

private:
    std::string& page;
};

class Drawing : public testing::Test, public EngineFixture {
protected:
    Ref<Mark> AddMark(const std::string& name, int order, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<Mark>(page, order);
    }

    std::string Drawn() {
        // Cleared first, so that the result holds the names of this one drawing only.
        page.clear();
        DrawList list;
        Engine::Local<Stage>().Compose(list);
        return page;
    }

    Ref<Camera> camera = SceneObject::Create("Main")->AddComponent<Camera>(Camera::Settings{.isMain = true});
    std::string page;
};

TEST_F(Drawing, OrderIsByCameraThenSortingOrderThenAge) {
    const auto popups = SceneObject::Create("Popups")->AddComponent<Camera>(Camera::Settings{.depth = 1});
    AddMark("o", -9)->SetOverlay(true);
    AddMark("p", -5)->SetCamera(Camera::Find("Popups"));
    const auto a = AddMark("a", 1);
    AddMark("b", 1);
    const auto c = AddMark("c", 0);
    // The main camera draws c at 0, then a and b, which share order 1, by age. Next comes p, since
    // its camera is deeper, and the overlay o is last; their low orders of -5 and -9 do not bring
    // them forward.
    EXPECT_EQ(Drawn(), "cabpo");

    // Switching a off and on does not make it younger than b.
    a->Object().SetActive(false);
    a->Object().SetActive(true);
    c->SetSortingOrder(2);
    EXPECT_EQ(Drawn(), "abcpo");

    // Without its camera p is no longer drawn, while the overlay does not need that camera.
    popups->Object().Destroy();
    RunFrames();
    EXPECT_EQ(Drawn(), "abco");
}

TEST_F(Drawing, AGroupIsSortedAsOneAndFollowsTheHierarchy) {
    const auto figure = SceneObject::Create("Figure");
    AddMark("h", 100, figure);
    AddMark("f", -100, figure);
    const auto item = AddMark("i", 0);
    AddMark("w", 10);
    // Seen from outside, the figure counts as 5, between i at 0 and w at 10. Its own -100 and 100
    // only order f and h within it.
    const auto group = figure->AddComponent<SortingGroup>(5);
    EXPECT_EQ(Drawn(), "ifhw");

    item->Object().SetParent(figure);
    EXPECT_EQ(Drawn(), "fihw");

    group->DestroyComponent();
    RunFrames();
    EXPECT_EQ(Drawn(), "fiwh");
}

TEST_F(Drawing, TheCameraShowsTheWholeReferencePictureAtAnyShape) {
    struct Case {
        int width, height;
        Vec2 view;
    };
    camera->Object().SetPosition({3, -2});
    // The reference picture is 19.2 by 10.8. A squarer screen adds height and a wider one adds
    // width; nothing is cut off.
    for (const Case& c : {Case{1280, 720, {19.2f, 10.8f}}, {1024, 768, {19.2f, 14.4f}}, {2560, 1080, {25.6f, 10.8f}}}) {
        SCOPED_TRACE(c.width);
        Screen::Resize(c.width, c.height);
        const Vec2 corner = Vec2(3, -2) + c.view / 2.0f;
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(Screen::Size()), corner), 1e-4f);
        // 0.71 is just over the diagonal of half a pixel (0.707), which leaves room for rounding
        // to whole pixels.
        EXPECT_LT(glm::distance(camera->WorldToScreen().Apply(corner), Screen::Size()), 0.71f);
        EXPECT_NEAR(camera->OrthographicSize() * camera->Aspect(), c.view.x / 2, 1e-4f);
    }
}

TEST_F(Drawing, ParticlesPlayPauseStopAndClearWithTheirChildren) {
    const auto object = SceneObject::Create("Effect");
    const auto burst = object->AddComponent<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 1});
    const auto stream = object->AddChild("Stream")->AddComponent<ParticleSystem>(
        ParticleSettings{.rate = 10, .looping = true, .unscaledTime = true, .lifetime = 10});
    // A copy of the shared generator. The last check draws from both, so it fails if the particles
    // have used the shared one.
    RandomGenerator untouched = Random::Generator();

    burst->Play();
    RunSeconds(0.55f);
    burst->Pause();
    RunSeconds(2);
    // Play resumes after a pause: the stream still has the 5 particles of its first 0.55 seconds,
    // and no second burst is added.
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 5);
    EXPECT_EQ(stream->ParticleCount(), 5);

    Time::SetTimeScale(0);
    // The burst stands still with the time scale, while the unscaled stream adds 2 * 10 particles
    // to its 5. Stop then ends the emission but leaves living particles alone.
    RunSeconds(2);
    burst->Stop();
    RunSeconds(1);
    EXPECT_EQ(burst->ParticleCount(), 5);
    EXPECT_EQ(stream->ParticleCount(), 25);

    Time::SetTimeScale(1);
    RunSeconds(1);
    EXPECT_FALSE(burst->IsPlaying());
    burst->Clear();
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

} // namespace
