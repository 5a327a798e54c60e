/*
 * Builds the objects of the kitchen scene in code: a camera, the kitchen with everything in it,
 * and the controller that runs levels in it. The room, the slots, the chef and the HUD are
 * collected in one set of parts, which then goes to the kitchen controller. Whatever needs the
 * finished controller, such as the coins, the fever effects and the tutorials, is built after it.
 */
#include "app/audio/animator_event_audio.h"
#include "engine/draw/camera.h"
#include "engine/draw/sorting_group.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/effects/chef_effects.h"
#include "kitchen/effects/fever_effects.h"
#include "kitchen/effects/flying_coins.h"
#include "kitchen/hud/kitchen_hud_layout.h"
#include "kitchen/hud/kitchen_transitions_animation_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "kitchen/scene/kitchen_stage.h"
#include "kitchen/stations/station_layouts.h"
#include "tutorials/kitchen_tutorial_controller.h"

using namespace Corvane;

namespace {

// The most that a world can arrange.
constexpr int APPLIANCE_SLOTS = 8;
// Used for the fridge and the shelf alike, so there are 12 such slots in all.
constexpr int STOCK_SLOTS = 6;
constexpr int SEATS = 4;

/// Named "<kind>1", "<kind>2" and so on.
template <class Slot>
std::vector<Ref<Slot>> BuildRow(Ref<SceneObject> parent, const std::string& kind, int count,
                                Ref<Slot> (*build)(Ref<SceneObject>)) {
    std::vector<Ref<Slot>> row;
    for (int number = 1; number <= count; ++number)
        row.push_back(build(parent->AddChild(kind + std::to_string(number))));
    return row;
}

Ref<KitchenStage> BuildRoom(Ref<SceneObject> room) {
    // Each layer starts without a sprite and has just its drawing order. The stage gets the
    // renderers, so that the pictures can be set later.
    const auto layer = [&](const char* name, int order) {
        return room->AddChild(name)->AddComponent<SpriteRenderer>(nullptr, order);
    };
    return room->AddComponent<KitchenStage>(
        KitchenStage::Layers{.outsideImage = layer("Outside", KitchenOrder::OUTSIDE),
                             .kitchenBackImage = layer("Background", KitchenOrder::BACKGROUND),
                             .doorSprite = layer("Door", KitchenOrder::DOOR),
                             .kitchenFrontImage = layer("Foreground", KitchenOrder::FOREGROUND),
                             .props = room->AddChild("Props")});
}

Ref<ChefController> BuildChef(Ref<SceneObject> root) {
    const auto chef = root->AddComponent<ChefController>();
    // The sorting group is made within the call, as the effects take it together with the chef.
    root->AddComponent<ChefEffects>(chef, root->AddComponent<SortingGroup>());
    return chef;
}

Ref<KitchenController> BuildKitchen(Ref<SceneObject> root) {
    const auto room = root->AddChild("Room");
    const auto stations = root->AddChild("Stations");
    root->AddComponent<AnimatorEventAudio>();
    KitchenParts parts;
    parts.stage = BuildRoom(room);
    // Sits on the same object as the stage, so its animator drives the room and not the stations,
    // which are a separate branch.
    parts.kitchenTransitionsAnimationController =
        room->AddComponent<KitchenTransitionsAnimationController>(AddAnimator(room, "kitchen_room"));
    parts.customerSlots = BuildRow(stations, "CustomerSlot", SEATS, BuildCustomerSlot);
    parts.fridgeIngredientSlots = BuildRow(stations, "FridgeSlot", STOCK_SLOTS, BuildIngredientSlot);
    parts.shelfIngredientSlots = BuildRow(stations, "ShelfSlot", STOCK_SLOTS, BuildIngredientSlot);
    parts.applianceSlots = BuildRow(stations, "ApplianceSlot", APPLIANCE_SLOTS, BuildApplianceSlot);
    parts.holdingTray = BuildHoldingTray(stations->AddChild("HoldingTray"));
    parts.trash = BuildTrashCan(stations->AddChild("TrashCan"));
    parts.chef = BuildChef(root->AddChild("Chef"));
    BuildKitchenHud(root->AddChild("HUD"), parts);
    // The kitchen and its tutorials need each other. The empty controller is made first, as one of
    // the parts, and BuildKitchenTutorials fills it once the kitchen exists.
    const auto tutorials = root->AddChild("Tutorials")->AddComponent<KitchenTutorialController>();
    parts.kitchenTutorialController = tutorials;

    // The parts are moved away here, so later lines use the local tutorials instead of reading it
    // from them.
    const auto kitchen = root->AddComponent<KitchenController>(std::move(parts));
    root->AddChild("Coins")->AddComponent<FlyingCoins>(*kitchen);
    BuildFeverEffects(root->AddChild("Fever"), *kitchen);
    BuildKitchenTutorials(*tutorials, *kitchen);
    return kitchen;
}

} // namespace

void BuildKitchenScene() {
    SceneObject::Create("Main Camera")
        ->AddComponent<Camera>(Camera::Settings{.isMain = true, .background = Colour::Hex(0xfff8ec)});
    const auto kitchen = BuildKitchen(SceneObject::Create("Kitchen"));
    // Comes last because it takes the finished kitchen. It has an object of its own, beside the
    // kitchen and not within it.
    SceneObject::Create("KitchenSceneController")->AddComponent<KitchenSceneController>(kitchen);
}
