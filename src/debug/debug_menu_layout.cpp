/*
 * Builds the debug menu from a table of widget builders. BuildDebugMenu makes an overlay canvas
 * with a shaded display, adds one column per table row and calls that row's builders in order. The
 * resulting widgets are handed to the controller together with the display.
 */
#include "debug/debug_menu_controller.h"
#include "debug/widgets/ad_debug_widget.h"
#include "debug/widgets/currency_debug_widget.h"
#include "debug/widgets/customization_debug_widget.h"
#include "debug/widgets/daily_task_debug_widget.h"
#include "debug/widgets/game_save_debug_widget.h"
#include "debug/widgets/level_load_debug_widget.h"
#include "debug/widgets/notification_debug_widget.h"
#include "debug/widgets/power_up_debug_widget.h"
#include "debug/widgets/value_debug_widgets.h"
#include "debug/widgets/widget_layouts.h"
#include "engine/ui/canvas.h"

namespace {

using WidgetBuilder = Ref<DebugWidget> (*)(kit::Node parent);

// Function pointers must match WidgetBuilder's return type exactly, so this wrapper converts a
// builder's own Ref type to Ref<DebugWidget>.
template <auto build>
Ref<DebugWidget> Widget(kit::Node parent) {
    return build(parent);
}

// Each inner list is one screen column, from top to bottom. Shorter columns end in nullptr, which
// the build loop skips.
constexpr WidgetBuilder COLUMNS[][3] = {
    {Widget<DebugWidgetLayouts::Currency>, Widget<DebugWidgetLayouts::Inventory>, Widget<DebugWidgetLayouts::Metric>},
    {Widget<DebugWidgetLayouts::Timestamp>, Widget<DebugWidgetLayouts::Customization>,
     [](kit::Node parent) -> Ref<DebugWidget> { return DebugWidgetLayouts::DailyTasks(parent); }},
    {Widget<DebugWidgetLayouts::LevelLoad>, Widget<DebugWidgetLayouts::GameSave>, Widget<DebugWidgetLayouts::Ads>},
    {Widget<DebugWidgetLayouts::Notifications>, Widget<DebugWidgetLayouts::PowerUps>, nullptr},
};

} // namespace

void BuildDebugMenu() {
    const auto menu = SceneObject::Create("Debug Menu");
    menu->AddComponent<Canvas>(CanvasMode::Overlay);
    const kit::Node display = kit::Box(menu, "Display").Fill();
    kit::Backdrop(display, "Shade");
    const kit::Node row = kit::Row(display, "Columns", {.align = kit::TOP}).Fill({kit::MARGIN});

    std::vector<Ref<DebugWidget>> widgets;
    for (const auto& builders : COLUMNS) {
        const kit::Node column = kit::Column(row, "Column", {.align = kit::TOP}).Grow();
        for (const WidgetBuilder build : builders) {
            if (build) widgets.push_back(build(column));
        }
    }
    // Added last, because it takes the finished widget list and its creation step destroys the
    // menu object.
    menu->AddComponent<DebugMenuController>(display, std::move(widgets));
}
