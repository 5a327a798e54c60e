/*
 * Builds the pieces of a map's path out of kit parts and hands back the component, button or node
 * that the caller keeps. Nodes and gates are tappable buttons whose looks hang under the button's
 * face, and the behaviour is a component on the button's own object. The caller's order matters: a
 * truck or event truck has to exist before the gate or final lock that reveals it, and a gate
 * before the node that takes it as its gate. Two private builders, one for gate looks and one for
 * parked trucks, are shared by the ordinary and the event versions.
 */
#include "map/path/path_layout.h"

#include "app/pn_constants.h"
#include "app/ui_kit/kit.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "kitchen/views/ingredient_display.h"
#include "map/path/gate_controllers.h"
#include "map/path/map_node_controller.h"
#include "map/path/path_rewards.h"

using namespace Corvane;

namespace path {
namespace {

// Sprites are named relative to the node atlas, so callers pass only the last part of the address.
// The offset is measured from the parent's centre.
kit::Part<Image> Piece(kit::Node parent, std::string name, const std::string& sprite, Vec2 at = Vec2(0)) {
    return kit::Picture(parent, std::move(name), "atlas_nodes/" + sprite).CentredAt(kit::CENTRE, at);
}

// Returns the filled stars, not the empty slots they lie on, so hiding a returned object leaves
// its empty slot in view.
std::vector<Ref<SceneObject>> Stars(kit::Node pad) {
    std::vector<Ref<SceneObject>> stars;
    for (int i = 0; i < PNConstants::LEVELS_PER_NODE; ++i) {
        // Gives -1, 0 and 1 for the first three slots, which puts them at (-66, -60), (0, -76) and
        // (66, -60), tilted by -14, 0 and 14 degrees. The middle one hangs lowest. The arc is
        // centred only for three levels, so another LEVELS_PER_NODE needs a new formula here.
        const float side = static_cast<float>(i - 1);
        const auto slot = kit::Icon(pad, "StarEmpty", 72)
                              .Named("Star" + std::to_string(i + 1))
                              .CentredAt(kit::CENTRE, {66 * side, -76 + 16 * side * side})
                              .Rotated(14 * side);
        stars.emplace_back(kit::Icon(slot, "Star", 72).Object());
    }
    return stars;
}

// All parts hang under one box, so the whole marker can be switched on or off and animated as a
// single object.
kit::Node CurrentMarker(kit::Node pad) {
    const kit::Node marker = kit::Box(pad, "Current").Animated("map_current_node");
    Piece(marker, "Ring", "Node_Ring", {0, -4});
    Piece(marker, "Base", "Node_Current");
    kit::Icon(Piece(marker, "Pin", "Node_Pin", {0, 136}), "ChefHat", 74).CentredAt(kit::CENTRE, {0, 16});
    return marker;
}

// The reward component sits on the button's object while the animator sits on its face.
// Deactivating the component's object therefore removes the picture and the tap area together.
Ref<SmallPresentReward> Present(kit::Node node) {
    const auto button = kit::Tappable(node, "Present").Size(124, 124).CentredAt(kit::CENTRE, {-112, 78});
    const kit::Node face = kit::FaceOf(button);
    kit::Glow(face, 230);
    Piece(face, "Box", "Icon_GiftBox").Size(124, 124);
    // Left without a sprite here; SmallPresentReward::InitializeReward fills it in later.
    const auto contents = kit::Picture(face, "Contents").Size(110, 110);
    const auto present = button.Object().AddComponent<SmallPresentReward>(AddAnimator(face, "map_present"), contents);
    button->OnClick.Add(present, &SmallPresentReward::HandleTap);
    return present;
}

/// Builds the gate's looks under its button.
AbstractGateController::Parts Gateway(kit::Part<Button> button, std::string lockID, Ref<MapPathReward> reward) {
    // The name is part of a contract: Gate and FinalLock look this box up as "Face/Body" to add
    // their own decoration.
    const kit::Node body = kit::Box(kit::FaceOf(button), "Body").CentredAt(kit::CENTRE, {0, 0});
    Piece(body, "Shadow", "Gate_Shadow", {0, -92});
    for (const float side : {-1.0f, 1.0f}) {
        const kit::Node hinge = kit::Box(body, side < 0 ? "Left" : "Right").CentredAt(kit::CENTRE, {104 * side, -14});
        // One door sprite serves both sides. The left hinge at -104 keeps scale 1, so its door
        // lands at -104 + 52 = -52; the right hinge at 104 is mirrored with scale -1, so its door
        // lands at 104 - 52 = 52. Each door can then swing about its outer edge.
        hinge->SetLocalScale({-side, 1});
        Piece(hinge, "Door", "Gate_Door", {52, 0});
    }
    Piece(body, "Arch", "Gate_Arch", {0, 48});
    kit::Icon(body, "Lock", 104).Named("Lock").CentredAt(kit::CENTRE, {0, -8});
    kit::Sparkles(kit::Box(body, "Sparkles").Hidden(), {320, 300});
    const auto keys = kit::Pill(body, "Keys", "Key", 236).CentredAt(kit::CENTRE, {-8, -126});
    return {std::move(lockID), AddAnimator(button.Object(), "map_gate"), kit::LabelOf(keys), std::move(reward)};
}

// The button's centre is raised by 50, so with a height of 300 it reaches from 100 below the road
// point to 200 above it.
kit::Part<Button> GateButton(kit::Node canvas, Vec2 at, const std::string& lockID) {
    return kit::Tappable(canvas, lockID).Size(290, 300).CentredAt(kit::CENTRE, at + Vec2(0, 50));
}

Ref<AbstractIngredientDisplay> GateDish(kit::Node body) {
    const kit::Node plaque = kit::Medallion(body, "Dish", 150).CentredAt(kit::CENTRE, {0, 176});
    return plaque->AddComponent<UIIngredientDisplay>(kit::Picture(plaque, "Picture").Size(104, 104));
}

// The animator goes on the outer box and not on the picture, so the picture keeps its own offset
// of 96 within whatever the animation moves. A world with no truck picture gets an empty address.
Ref<AnimatorDriver> ParkedTruck(kit::Node canvas, Vec2 at, const WorldData& world) {
    const kit::Node place = kit::Box(canvas, "Truck").CentredAt(kit::CENTRE, at);
    const auto truck = kit::Picture(place, "Body", world.WorldLoadingTruck().value_or(ResourceAddress()));
    truck.Size(279, 216).CentredAt(kit::CENTRE, {0, 96});
    return AddAnimator(place, "map_truck");
}

} // namespace

// The present hangs on the button's object and not on the pad, beside the face that carries the
// other looks. A null present means that the record has no item reward.
Ref<MapNodeController> Node(kit::Node canvas, Vec2 at, const NodeData& record, Ref<AbstractGateController> gateBefore) {
    const auto button = kit::Tappable(canvas, record.ID()).Size(220, 200).CentredAt(kit::CENTRE, at);
    const kit::Node pad = Piece(kit::FaceOf(button), "Pad", "Node_Open");
    const kit::Node disabled = Piece(pad, "Unreached", "Node_Locked");
    const kit::Node current = CurrentMarker(pad);
    const auto animator = AddAnimator(button.Object(), "map_node");
    const auto node = button.Object().AddComponent<MapNodeController>(MapNodeController::Parts{
        .animator = animator,
        .nodeLabel = kit::Value(pad, "Number", kit::TITLE.Sized(72)).Size(140, 100).CentredAt(kit::CENTRE, {0, 22}),
        .disabledStateObject = disabled,
        .selectedStateObject = current,
        .completedLevelObjects = Stars(pad),
        .keyObject = Piece(pad, "Key", "Level_Icon_Key", {88, 54}).Size(84, 84).Object(),
        .present = record.HasItemReward() ? Present(button.Object()) : nullptr,
        .nodeGate = std::move(gateBefore),
    });
    button->OnClick.Add(node, [node, animator] {
        // An unreachable node plays its refusal, but the selection is still reported below, so
        // whoever handles it must expect nodes that cannot be played yet.
        if (!node->IsReachable()) animator->Trigger("Refuse");
        node->TriggerNodeSelected();
    });
    return node;
}

Ref<AbstractGateController> Gate(kit::Node canvas, Vec2 at, const LockData& record, Ref<TruckUnlockReward> truck) {
    const auto button = GateButton(canvas, at, record.ID());
    SceneObject& root = button.Object();
    // Has to run before the lookup of "Face/Body" below, because this call creates that box.
    const auto parts = Gateway(button, record.ID(), truck);
    Ref<AbstractGateController> gate;
    // Only a food gate shows a dish and gets its own controller; any other type of lock falls back
    // to the plain lock controller.
    if (record.TypeOfLock() == LockData::LockType::FoodGate) {
        gate = root.AddComponent<MapFoodGateController>(parts, GateDish(root.Find("Face/Body")));
    } else {
        gate = root.AddComponent<MapLockController>(parts);
    }
    // Bound through the base class, so one handler serves both kinds of controller.
    button->OnClick.Add(gate, &AbstractGateController::HandleTap);
    return gate;
}

// Takes a bare ID instead of a LockData, and always makes a plain lock. The trophy is added after
// Gateway has built the body, and stands above the arch where a food gate has its dish.
Ref<MapLockController> FinalLock(kit::Node canvas, Vec2 at, const std::string& lockID, Ref<EventReward> reward) {
    const auto button = GateButton(canvas, at, lockID);
    const auto lock = button.Object().AddComponent<MapLockController>(Gateway(button, lockID, reward));
    kit::Icon(button.Object().Find("Face/Body"), "Trophy", 130).CentredAt(kit::CENTRE, {0, 186});
    return lock;
}

// The reward component joins the animator on the truck's outer box, so a gate can be given the
// component alone and still drive the truck's animation.
Ref<TruckUnlockReward> Truck(kit::Node canvas, Vec2 at, const WorldData& world) {
    const auto animator = ParkedTruck(canvas, at, world);
    return animator->Object().AddComponent<TruckUnlockReward>(animator);
}

Ref<EventReward> EventTruck(kit::Node canvas, Vec2 at, const WorldData& world) {
    const auto animator = ParkedTruck(canvas, at, world);
    return animator->Object().AddComponent<EventReward>(animator);
}

// The tap area is centred 110 above the road point, so it reaches from 40 below the point to 260
// above it.
Ref<Button> WorldSelectSign(kit::Node canvas, Vec2 at) {
    const auto button = kit::Tappable(canvas, "WorldSelect").Size(300, 300).CentredAt(kit::CENTRE, at + Vec2(0, 110));
    const kit::Node sign = Piece(kit::FaceOf(button), "Sign", "Signpost");
    kit::Icon(sign, "Globe", 116).CentredAt(kit::CENTRE, {0, 112}).Animated(kit::BOB);
    kit::Label(sign, "Map_Worlds", kit::OUTLINED).Size(210, 70).CentredAt(kit::CENTRE, {-12, 2});
    return button;
}

kit::Node ComingSoonSign(kit::Node canvas, Vec2 at) {
    const kit::Node sign = Piece(canvas, "ComingSoon", "Barrier", at + Vec2(0, 90));
    kit::Label(sign, "World_ComingSoon", kit::STRONG.Sized(34)).Size(236, 92).CentredAt(kit::CENTRE, {0, 46});
    return sign;
}

} // namespace path
