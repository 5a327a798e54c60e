/*
 * Shows or hides a debug widget's card by matching its type flags against the scene controllers
 * that exist.
 */
#include "debug/debug_widget.h"

#include "framework/core/service_locator.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/scene/map_scene_controller.h"
#include "progression/data_manager.h"

namespace {

bool Has(DebugWidget::WidgetType type, DebugWidget::WidgetType flag) {
    return (int(type) & int(flag)) != 0;
}

} // namespace

void DebugWidget::Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) {
    using enum WidgetType;
    activeMapController = std::move(mapController);
    activeKitchenController = std::move(kitchenController);
    bool shown = false;
    // None has no bits, so Has can never match it and it needs its own test. A Map and Gameplay
    // widget (1 | 2 = 3) without a map controller falls through to the kitchen check.
    if (widgetType == None || (Has(widgetType, Map) && activeMapController)) {
        shown = true;
    } else if (Has(widgetType, Gameplay)) {
        shown = bool(activeKitchenController);
    }
    Object().SetActive(shown);
}

DataManager& DebugWidget::Data() {
    return *Corvane::ServiceLocator::Get<DataManager>();
}
