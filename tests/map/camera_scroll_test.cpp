/*
 * Tests the map camera on a bare rig, with no map around it. A scroll reports its end in two ways,
 * through the callback passed to it and through the camera's event, and the tests count both
 * because they differ when a scroll is cut short.
 */
#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "map/camera/map_camera_controller.h"
#include "support/engine_fixture.h"

namespace {

/// The camera alone, at x 0 between extents of -100 and 100, scrolling at the default 40 units a second.
struct CameraScroll : testing::Test, EngineFixture {
    void SetUp() override {
        const auto rig = SceneObject::Create("Camera");
        camera = rig->AddComponent<MapCameraController>(rig->AddComponent<Camera>());
        camera->SetExtents({-100, 0}, {100, 0});
        camera->OnCameraScrollComplete.Add(this, [this](bool completed) { ends.push_back(completed); });
        RunFrames();
    }

    float X() const { return camera->Object().Position().x; }
    // Holds the counter by reference, so the counter has to outlive the scroll.
    Action Count(int& calls) {
        return {this, [&calls] { ++calls; }};
    }

    Ref<MapCameraController> camera;
    std::vector<bool> ends;
};

TEST_F(CameraScroll, AScrollTakesItsDistanceOverItsSpeedAndCallsBackOnce) {
    int calls = 0;
    camera->MoveToPosition({80, 0}, false, Count(calls));
    // 80 units at 40 a second take 2 seconds: at 1.9 the camera is still on its way, and at 2.1 it
    // has arrived.
    RunSeconds(1.9f);
    EXPECT_TRUE(camera->IsScrolling());
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 80);
    RunSeconds(0.2f);
    EXPECT_FALSE(camera->IsScrolling());
    EXPECT_EQ(X(), 80);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_F(CameraScroll, ASecondScrollIsDroppedAndAZeroScrollEndsAtOnce) {
    int first = 0, second = 0, still = 0;
    camera->MoveToPosition({40, 0}, false, Count(first));
    camera->MoveToPosition({-40, 0}, false, Count(second));
    EXPECT_TRUE(log.Contains("Camera is already scrolling."));
    RunSeconds(1.5f);
    EXPECT_EQ(X(), 40);
    camera->TestScroll();
    // The camera already stands at 40, so there is no distance to cover. The callback runs within
    // the call, before any frame.
    camera->MoveToPosition({40, 0}, false, Count(still));
    EXPECT_FALSE(camera->IsScrolling());
    EXPECT_EQ(std::tuple(first, second, still), std::tuple(1, 0, 1));
}

TEST_F(CameraScroll, AJumpEndsAScrollWithoutItsCallback) {
    int calls = 0;
    camera->MoveToPosition({80, 0}, true, Count(calls));
    RunSeconds(0.5f);
    camera->SetToPosition({-30, 0});
    // Longer than the whole scroll would have taken, so a scroll that was still alive would have
    // moved the camera or called back by now.
    RunSeconds(3);
    EXPECT_EQ(X(), -30);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_F(CameraScroll, TheLeftExtentHoldsWhenTheExtentsCross) {
    // As on a window wider than the open part of the path.
    camera->SetExtents({20, 0}, {10, 0});
    // One value below both extents, one between them and one above: all end at the left extent,
    // 20, and so does the scroll further down.
    for (const float x : {-50.0f, 15.0f, 50.0f}) {
        camera->SetViewPosition({x, 0});
        EXPECT_EQ(X(), 20) << x;
    }
    camera->MoveToPosition({60, 0}, false);
    RunSeconds(2);
    EXPECT_EQ(X(), 20);
}

} // namespace
