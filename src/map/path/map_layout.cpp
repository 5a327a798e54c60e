/*
 * Turns a world's arrangement record into a scene: path, scenery, people and the controller that
 * runs them. MapTemplate wraps BuildMap, which loads the record from the world's bundle and has
 * the helpers fill one Parts value before handing it to the controller. Gates are made before
 * nodes, since a node is given its gate when it is built. Positions are written in pixels and the
 * helpers here divide them by PIXELS_PER_UNIT where they place things themselves. An arrangement
 * that does not fit its world ends in an AssetError.
 */
#include "map/path/map_layout.h"

#include "app/streaming/object_resource.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_error.h"
#include "engine/core/format.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "kitchen/look/bundle_records.h"
#include "map/camera/map_drag_listener.h"
#include "map/camera/map_objects.h"
#include "map/path/gate_controllers.h"
#include "map/path/map_controller.h"
#include "map/path/map_node_controller.h"
#include "map/path/path_layout.h"
#include "map/path/path_rewards.h"
#include "map/people/map_person.h"
#include "map/people/map_person_controller.h"

namespace {

/// The scenery is drawn below 0.
constexpr int PEOPLE_ORDER = 0;
// Above PEOPLE_ORDER, so the path is drawn over people whose place gives no order of its own.
constexpr int PATH_ORDER = 10;

// Keeps the order of the list, on which the nodes depend: the first place belongs to the world's
// first node.
std::vector<KeyedRecord> Places(const KeyedRecord& arrangement, std::string_view key) {
    std::vector<KeyedRecord> places;
    for (const JsonValue& place : arrangement.ListAt(key)) places.push_back(place.AsRecord());
    return places;
}

/// Whatever has a collider there answers a tap with its animator's "Tap".
void BuildScenery(Ref<SceneObject> root, const ResourceAddress& address) {
    const Ref<SceneObject> scenery = ObjectResource<SceneObject>(address).Instantiate(root);
    for (const auto& collider : scenery->GetComponentsInChildren<Collider2D>()) {
        SceneObject& prop = collider->Object();
        prop.AddComponent<PhysicsMapObject>(collider);
        // The animator is looked up once, while building. A prop without one, or whose animator
        // has no "Tap" parameter, still gets its components but does nothing when tapped.
        prop.AddComponent<TappableMapObject>()->onClick.Add(collider, [animator = prop.GetComponent<Animator>()] {
            if (animator && animator->HasParameter("Tap")) animator->SetTrigger("Tap");
        });
    }
}

Ref<MapPersonSpawner> BuildSpawner(Ref<SceneObject> parent, const KeyedRecord& place) {
    const Ref<SceneObject> spot = parent->AddChild("Spawner");
    spot->SetLocalPosition(PairAt(place, "at") / PIXELS_PER_UNIT);
    Ref<MapPersonSpawner> spawner;
    // A walk other than 0, 0 makes a spawner for people who move; its distance is converted from
    // pixels just like the position.
    if (const Vec2 walk = PairAt(place, "walk"); walk != Vec2(0)) {
        spawner = spot->AddComponent<MovementMapPersonSpawner>(walk / PIXELS_PER_UNIT);
    } else {
        spawner = spot->AddComponent<StaticMapPersonSpawner>();
    }
    spawner->sortingOrder = place.Get("order", PEOPLE_ORDER);
    return spawner;
}

void BuildPeople(Ref<SceneObject> people, const KeyedRecord& arrangement) {
    // The remaining members keep their defaults, among them minActivePeople, which serves below as
    // the lower bound. With nine places, half is 4 after integer division, so a default above 4
    // would stand.
    MapPersonController::Parts parts{MapPersonTemplate(), {}, people->AddChild("Resting")};
    for (const KeyedRecord& place : Places(arrangement, "people"))
        parts.spawners.push_back(BuildSpawner(people, place));
    // Only a part of the map is in view, so half of the places are kept filled.
    parts.minActivePeople = std::max(parts.minActivePeople, static_cast<int>(parts.spawners.size() / 2));
    people->AddComponent<MapPersonController>(std::move(parts));
}

void BuildNodesAndGates(kit::Node canvas, const WorldData& world, const KeyedRecord& arrangement,
                        MapController::Parts& parts) {
    const auto& nodes = world.WorldNodes();
    const auto nodePlaces = Places(arrangement, "nodes");
    // An empty world is refused because the controller takes the first node for granted. Spare
    // places do no harm: with 12 nodes, 10 places throw, while 14 leave the last two unused.
    if (nodes.empty() || nodePlaces.size() < nodes.size()) {
        throw AssetError(Format("The map {0} needs a place for each node of its world.", world.MapAsset()));
    }

    // One slot for each node, empty where no gate stands before it.
    std::vector<Ref<AbstractGateController>> gateBefore(nodes.size());
    for (const KeyedRecord& place : Places(arrangement, "gates")) {
        const auto lock = world.GetLockByID(place.Get<std::string>("id", {}));
        if (!lock) throw AssetError(Format("The map {0} has a gate that its world lacks.", world.MapAsset()));
        // The truck is built first because the gate is handed it.
        const auto truck = path::Truck(canvas, PairAt(place, "truck"), world);
        parts.mapGates.push_back(path::Gate(canvas, PairAt(place, "at"), *lock, truck));
        // "before" is the index, from 0, of the node that follows the gate: 3 puts it between the
        // third and the fourth node. An index past the last node makes at() throw.
        gateBefore.at(place.Get("before", 0)) = parts.mapGates.back();
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        parts.mapNodes.push_back(path::Node(canvas, PairAt(nodePlaces[i], "at"), *nodes[i], gateBefore[i]));
    }
}

// Builds all the parts first and adds the controller last, since they are moved into it.
Ref<MapController> BuildMap(Ref<SceneObject> root, const WorldData& world) {
    const KeyedRecord arrangement = LoadBundleRecord({world.MapBundleID(), world.MapAsset()});
    root->AddComponent<MapDragListener>();

    const Ref<SceneObject> canvas = root->AddChild("Path");
    MapController::Parts parts;
    parts.mapBuffers = PairAt(arrangement, "buffers") / PIXELS_PER_UNIT;
    parts.nodeCanvas = canvas->AddComponent<Canvas>(CanvasMode::World, PATH_ORDER);
    canvas->AddComponent<CanvasGroupMapObject>(canvas->AddComponent<CanvasGroup>());
    BuildNodesAndGates(canvas, world, arrangement, parts);
    parts.comingSoonSign = path::ComingSoonSign(canvas, PairAt(arrangement, "comingSoon"));
    parts.worldSelect = path::WorldSelectSign(canvas, PairAt(arrangement, "end"));

    BuildScenery(root, {world.MapBundleID(), arrangement.Get<std::string>("scenery", {})});
    BuildPeople(root->AddChild("People"), arrangement);

    // The arrangement decides which kind of map this is: with a "finalLock" entry it becomes an
    // event map, whose lock takes the truck as its reward. Just one of the two branches runs, so
    // parts is moved from once.
    if (!arrangement.Contains("finalLock")) return root->AddComponent<MapController>(std::move(parts));
    const KeyedRecord& place = arrangement.RecordAt("finalLock");
    const auto reward = path::EventTruck(canvas, PairAt(place, "truck"), world);
    const auto lock = path::FinalLock(canvas, PairAt(place, "at"), place.Get<std::string>("id", {}), reward);
    return root->AddComponent<EventMapController>(std::move(parts), lock, reward);
}

} // namespace

Template<MapController> MapTemplate(std::shared_ptr<WorldData> world) {
    // The lambda shares ownership of the world, so the record stays alive as long as the template
    // may be instantiated. Nothing is loaded or checked before then.
    return {world->MapAsset(), [world](Ref<SceneObject> root) { return BuildMap(root, *world); }};
}
