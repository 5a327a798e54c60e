#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "drive/driver.h"
#include "map/camera/map_camera_controller.h"
#include "map/scene/map_scene_controller.h"
#include "support/services_fixture.h"

/// The whole game under the driver's finger, started as a player who has been through the tutorials: it stands on
/// the diner's map. Scripts are the driver's own commands, one a line.
class MapFixture : public ServicesFixture {
public:
    /// Begins a new run, after quitting the present one, and waits until the map is up.
    void Launch(int width = 1280, int height = 720);
    void Script(std::string_view lines);
    /// From the map straight into the level, won, and back on the map with what that opened played out.
    void Win(std::string_view levelID);
    /// Switches worlds as world select does, and waits until the new map is shown.
    void Travel(const std::string& worldID);
    /// Wins the levels that bring the eighth key, which opens the diner's first gate, and claims node 4's present.
    void OpenFirstGate();

    /// None while the kitchen covers the map.
    static Ref<MapSceneController> Scene();
    static MapCameraController& Camera() { return *Scene()->GetParts().mapCamera; }
    /// What the first text on that path shows; empty when none is in view.
    std::string TextAt(std::string_view path) const { return driver->TextAt(path); }
    bool HasFlag(const std::string& flag) const { return Data().HasPlayerFlag(flag); }
    bool IsMusicPlaying(const std::string& worldID) const;

    std::optional<Driver> driver;
};

/// A test on the diner's map, which fails on any error that is logged.
struct MapTest : testing::Test, MapFixture {
    void SetUp() override { Launch(); }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }
};
