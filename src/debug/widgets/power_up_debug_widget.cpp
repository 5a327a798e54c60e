/*
 * Puts one item into the inventory and has the kitchen use it at once; the check comes before
 * both, so nothing is added without a kitchen.
 */
#include "debug/widgets/power_up_debug_widget.h"

#include "kitchen/kitchen_controller.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "progression/data_manager.h"

void PowerUpDebugWidget::HandleUsePowerUpButton(const std::string& powerUpID) {
    if (!activeKitchenController || !activeKitchenController->Kitchen()) return;
    Data().AddInventoryItems(powerUpID, 1);
    activeKitchenController->Kitchen()->UseItem(powerUpID);
}
