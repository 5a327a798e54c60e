/*
 * Tests dragging and flinging the map in windows of three shapes, with real pointer input in a
 * launched game. Fling makes the gesture, and Glide then runs frames until the camera rests and
 * returns its movement per frame. Positions are compared with each other, not with fixed numbers,
 * because the reachable range depends on the window.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "map/path/map_controller.h"
#include "map_fixture.h"

namespace {

struct Size {
    int width, height;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter in failure
// messages.
void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class MapCamera : public MapFixture, public testing::TestWithParam<Size> {
public:
    void SetUp() override { Launch(GetParam().width, GetParam().height); }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static float X() { return Camera().Object().Position().x; }

    /// A fling across most of the window; positive goes on along the path.
    void Fling(float share) {
        // The finger moves against the direction of travel: at 1280 wide, a share of 0.9 drags
        // from x 1216 to x 64 and takes the camera to the right.
        const Vec2 middle(GetParam().width / 2.0f, GetParam().height / 2.0f);
        const Vec2 reach(share * GetParam().width / 2, 0);
        driver->Drag(middle + reach, middle - reach);
    }

    /// Until the camera has come to rest; the distances it moved in each frame.
    std::vector<float> Glide() {
        std::vector<float> steps;
        // Ends after two still frames in a row, since a single one does not prove rest, and gives
        // up after 300 frames so that a camera that never stops cannot hang the test.
        for (float last = X(); steps.size() < 300; last = X()) {
            driver->RunFrames();
            steps.push_back(X() - last);
            if (steps.back() == 0 && steps.size() > 1 && steps[steps.size() - 2] == 0) break;
        }
        return steps;
    }
};

TEST_P(MapCamera, AFlingGlidesOnSlowingDownAndStops) {
    // Moves well along the path first, so the short fling back has room to slow down by itself
    // instead of being stopped by the left end.
    for (int i = 0; i < 3; ++i) {
        Fling(0.9f);
        Glide();
    }
    const float start = X();
    Fling(-0.1f);
    const float released = X();
    EXPECT_LT(released, start);

    const std::vector<float> steps = Glide();
    ASSERT_GT(steps.size(), 5u);
    EXPECT_LT(steps.front(), 0);
    // The steps are negative on the way left, so slowing down means that they rise towards 0.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]) << "frame " << i;
    EXPECT_EQ(steps.back(), 0);
    EXPECT_LT(X(), released);
}

TEST_P(MapCamera, DraggingStopsAtTheMapsEnds) {
    const auto restAfter = [&](float share, int flings) {
        for (int i = 0; i < flings; ++i) {
            Fling(share);
            Glide();
        }
        return X();
    };
    // The path is open up to the first gate, which is the right end.
    const float right = restAfter(0.9f, 6);
    // One more fling at the end must leave the camera exactly where it was.
    EXPECT_EQ(restAfter(0.9f, 1), right);
    const float left = restAfter(-0.9f, 8);
    EXPECT_EQ(restAfter(-0.9f, 1), left);
    EXPECT_LE(left, right);
}

TEST_P(MapCamera, ADragThatEndsWhileTheMapIsBusyLeavesItsNodesTappable) {
    const Vec2 middle(GetParam().width / 2.0f, GetParam().height / 2.0f);
    Input::Get().PointerDown(middle);
    for (int i = 1; i <= 5; ++i) {
        driver->RunFrames();
        Input::Get().PointerMove(middle - Vec2(20.0f * i, 0));
    }
    driver->RunFrames();
    // As when a reach sequence or a tutorial takes the map over.
    Scene()->Map()->SetAllowInteraction(false);
    // The release arrives while interaction is off. If the map missed it, the drag would count as
    // still going on and the tap below would not open the node.
    Input::Get().PointerUp(middle - Vec2(100, 0));
    driver->RunFrames();
    Scene()->Map()->SetAllowInteraction(true);
    driver->Wait(1);

    Script("tap diner_node_2\nuntil Button - Play");
}

// Names each run after its window, such as 1280x720, so a failure shows the shape it belongs to.
INSTANTIATE_TEST_SUITE_P(Windows, MapCamera, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.width, info.param.height); });

} // namespace
