#include "kitchen/hud/kitchen_hud_layout.h"

#include "kitchen/hud/kitchen_power_up_intro_controller.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/hud/level_fail_animation_controller.h"
#include "kitchen/hud/pause_menu_controller.h"

// TODO: a canvas at KitchenOrder::HUD.
void BuildKitchenHud(Ref<SceneObject> root, KitchenParts& parts) {
    parts.kitchenUI = root->AddComponent<KitchenUIController>();
    parts.gameplayPauseScreen = root->AddComponent<PauseMenuController>();
    parts.failAnimationController = root->AddComponent<LevelFailAnimationController>();
    parts.kitchenPowerUpIntroController = root->AddComponent<KitchenPowerUpIntroController>();
}
