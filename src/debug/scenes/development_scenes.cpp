/*
 * Builds the debug scenes from a table of names and functions, and enters one of them through the
 * navigation service. Three of the scenes stand on a plain wall with a main camera, while the
 * other two build the real map or kitchen and lay a panel over it. Names and Register read the
 * table, but Enter chooses the scene data by name, because the map needs a world and the kitchen a
 * world and a level. The widgets placed on a panel get their controllers later, from the
 * DevelopmentPanel above them.
 */
#include "debug/scenes/development_scenes.h"

#include "app/overlay_order.h"
#include "app/pn_constants.h"
#include "content/world/world_data.h"
#include "debug/harnesses/harness_layout.h"
#include "debug/scenes/development_panel.h"
#include "debug/widgets/power_up_debug_widget.h"
#include "debug/widgets/widget_layouts.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/scene/map_scene_controller.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr float SIDE_WIDTH = 560;
/// Narrow enough to leave a popup's buttons clear.
constexpr float HARNESS_WIDTH = 460;
/// Over the map's and the kitchen's displays, and under the popups, which take the taps while they are open.
constexpr int PANEL_CAMERA_DEPTH = 8;

/// A canvas whose panel sets up the widgets on it.
kit::Node Panel(std::string name) {
    const auto camera =
        SceneObject::Create("Panel Camera")->AddComponent<Camera>(Camera::Settings{.depth = PANEL_CAMERA_DEPTH});
    const auto object = SceneObject::Create(std::move(name));
    object->AddComponent<Canvas>(CanvasMode::Camera, 0, camera);
    // DevelopmentPanel looks for widgets among the children of this object, so the cards have to
    // be placed somewhere under the returned node to be set up.
    object->AddComponent<DevelopmentPanel>();
    return object;
}

/// A canvas over the popups and the loading screens too, which a test harness opens and closes.
kit::Node Overlay(std::string name) {
    const auto object = SceneObject::Create(std::move(name));
    object->AddComponent<Canvas>(CanvasMode::Overlay, OverlayOrder::TEST_HARNESSES);
    return object;
}

/// The wall behind a scene of panels alone, which is all that the navigation service needs of it.
kit::Node Wall() {
    const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>(Camera::Settings{.isMain = true});
    const auto wall = SceneObject::Create("Wall");
    wall->AddComponent<Canvas>(CanvasMode::Camera, 0, camera);
    wall->AddComponent<SceneController>();
    kit::Wallpaper(wall, kit::SKY);
    return wall;
}

void Backdrop(std::string title, kit::Tone tone) {
    kit::Ribbon(Wall(), std::move(title), 760, tone).CentredAt(kit::TOP, {0, -70});
}

// Numbers the columns from 1, so a count of 3 gives "Column 1" to "Column 3". ColumnOf finds them
// again by these names, so the format has to stay the same in both.
kit::Node Columns(kit::Node panel, int count) {
    const kit::Node row = kit::Row(panel, "Columns", {.spacing = kit::GAP, .align = kit::TOP}).Fill({40, 150, 40, 30});
    for (int column = 1; column <= count; ++column) {
        kit::Column(row, Format("Column {0}", column), {.spacing = kit::GAP, .align = kit::TOP}).Grow();
    }
    return row;
}

kit::Node ColumnOf(kit::Node columns, int number) {
    return columns->Find(Format("Column {0}", number));
}

void BuildPlayerScene() {
    Backdrop("Player state", kit::Tone::Teal);
    const kit::Node columns = Columns(Panel("Debug Panel"), 3);
    DebugWidgetLayouts::Currency(ColumnOf(columns, 1));
    DebugWidgetLayouts::Inventory(ColumnOf(columns, 1));
    DebugWidgetLayouts::Metric(ColumnOf(columns, 2));
    DebugWidgetLayouts::Timestamp(ColumnOf(columns, 2));
    DebugWidgetLayouts::Customization(ColumnOf(columns, 3));
    DebugWidgetLayouts::DailyTasks(ColumnOf(columns, 3));
}

void BuildServicesScene() {
    Backdrop("Services", kit::Tone::Premium);
    const kit::Node columns = Columns(Panel("Debug Panel"), 2);
    DebugWidgetLayouts::Ads(ColumnOf(columns, 1));
    DebugWidgetLayouts::Notifications(ColumnOf(columns, 2));
}

/// Only the harnesses' buttons lie over the popups and loading screens, beside the middle where popups open.
void BuildHarnessScene() {
    const kit::Node wall = Wall();
    // The stage and the log area meet at 0.47 of the wall's height, so that value has to change in
    // both together. The harness column starts 40 from the left and is 460 wide, which ends it at
    // 500; the inset of 460 + 80 = 540 leaves a gap of 40 beside it.
    const kit::Node stage = kit::Card(wall, "Stage").Span({0, 0.47f}, kit::TOP_RIGHT, {HARNESS_WIDTH + 80, 40, 40, 0});
    const kit::Node logArea =
        kit::Box(wall, "Log Area").Span(kit::BOTTOM_LEFT, {1, 0.47f}, {HARNESS_WIDTH + 80, 0, 40, 30});
    const kit::Node column =
        kit::Column(Overlay("Harness Panel"), "Harnesses", {.spacing = kit::GAP, .align = kit::TOP})
            .Width(HARNESS_WIDTH)
            .At(kit::TOP_LEFT, {40, -40});
    BuildHarnessPanel(column, logArea, kit::Box(stage, "Shelf").Fill({40}));
}

/// Along the right edge, clear of the map's buttons in the middle.
void BuildMapDebugScene() {
    // The real map comes with its own controller, which DevelopmentPanel finds in the scene and
    // hands to both widgets. They need it to load a level or to move the map to another world.
    BuildMapScene();
    const kit::Node side = kit::Column(Panel("Debug Panel"), "Side", {.spacing = kit::GAP, .align = kit::TOP})
                               .Width(SIDE_WIDTH)
                               .At(kit::RIGHT, {-40, -30});
    DebugWidgetLayouts::LevelLoad(side);
    DebugWidgetLayouts::GameSave(side);
}

/// The power-ups along the left edge, over the stock shelves.
void BuildKitchenDebugScene() {
    BuildKitchenScene();
    const kit::Node card = DebugWidgetLayouts::PowerUps(Panel("Debug Panel"))->Object();
    card.At(kit::LEFT, {24, 60});
}

// The builder is a plain function pointer, which keeps the table constexpr and rules out lambdas
// that capture.
struct DevelopmentScene {
    const char* name;
    void (*build)();
};

// A new row is listed and registered without further changes. It is entered with null scene data
// unless Enter gets a branch for its name.
constexpr DevelopmentScene SCENES[] = {
    {"DebugPlayer", BuildPlayerScene},        {"DebugServices", BuildServicesScene}, {"DebugMap", BuildMapDebugScene},
    {"DebugKitchen", BuildKitchenDebugScene}, {"DebugHarness", BuildHarnessScene},
};

void Push(const std::string& name, std::shared_ptr<ISceneData> data) {
    ServiceLocator::Get<NavigationSceneManager>()->PushScene(name, {PNConstants::SPLASH_LOADING_SCREEN},
                                                             std::move(data));
}

} // namespace

namespace DevelopmentScenes {

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& scene : SCENES) names.emplace_back(scene.name);
    return names;
}

void Register() {
    for (const auto& scene : SCENES) Scenes::Get().Register(scene.name, scene.build);
}

void Enter(const std::string& name) {
    const auto data = ServiceLocator::Get<DataManager>();
    // The map is given only the id of its world, so it can be pushed at once, without loading that
    // world here.
    if (name == "DebugMap")
        return Push(name, std::make_shared<MapSceneController::MapSceneData>(data->GetLastLoadedWorld()));
    if (name != "DebugKitchen") return Push(name, nullptr);

    // The kitchen needs a level, and the level ids come from the loaded world, so the push waits
    // for the callback of LoadWorld. If the world lists "a" and "b", the scene opens with "a".
    const std::string worldID = data->GetLastLoadedWorld();
    // The name and the world id are captured by value, because both would be gone if the callback
    // ran after Enter had returned.
    data->LoadWorld(worldID, Callback<>::Unowned([name, worldID] {
                        const auto world = ServiceLocator::Get<DataManager>()->CurrentWorld();
                        // A missing world counts as one without levels, so both cases end in the
                        // same error and no scene is pushed.
                        const auto levels = world ? world->GetLevelIDs() : std::vector<std::string>{};
                        if (levels.empty()) return Log::Error("The world {0} has no level to play.", worldID);
                        Push(name, std::make_shared<KitchenSceneController::KitchenSceneData>(worldID, levels.front()));
                    }));
}

} // namespace DevelopmentScenes
