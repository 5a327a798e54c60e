/*
 * Builds and runs the map of the current world: it links nodes and gates into one path, decides
 * how much of it shows, and answers taps. Initialize sets the order: camera registration, links,
 * the search for a newly reached item, display, then the camera's extents. The later steps walk
 * the links from BuildPath and use the right end that SetUpItems finds, so they cannot run ahead
 * of those. Reach flags record what has been shown already, while reachability and locks are
 * worked out afresh from the player's state. The event variant adds a final lock behind the last
 * node.
 */
#include "map/path/map_controller.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/popups/tooltip.h"
#include "content/core/tooltip_description.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/popups/popup_manager.h"
#include "framework/util/list_utils.h"
#include "map/camera/map_camera_controller.h"
#include "map/camera/map_drag_listener.h"
#include "map/camera/map_objects.h"
#include "map/path/gate_controllers.h"
#include "map/path/map_node_controller.h"
#include "map/path/path_rewards.h"
#include "map/path/reach_flags.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// There must be a current world before this is called, as the result is dereferenced at once.
const WorldData& CurrentWorld() {
    return *ServiceLocator::Get<DataManager>()->CurrentWorld();
}

// Both directions are needed: walks along the path follow Next, while IsReachable looks back
// through Previous.
void Link(const Ref<MapPathItem>& first, const Ref<MapPathItem>& second) {
    first->SetNextItem(second);
    second->SetPreviousItem(first);
}

// Open by now, but without its reach flag, so its opening has not been shown yet. The flag is
// looked up by the lock record, so InitializeLock has to come first.
bool IsNewlyUnlocked(const AbstractGateController& gate) {
    return !gate.IsLocked() && !ReachFlags::IsSet(*gate.Data());
}

} // namespace

Ref<MapPathItem> MapController::Initialize(Ref<MapCameraController> worldViewCamera) {
    mapCamera = std::move(worldViewCamera);
    RegisterWithCamera();
    BuildPath();
    const Ref<MapPathItem> unlockedItem = FindUnlockedItem();
    // The search has to come before this, because a gate that it found is left out of the setup.
    SetUpItems(unlockedItem);
    DetermineSeenItems();
    parts.comingSoonSign->SetActive(CurrentWorld().IsLastWorld());
    UpdateExtents();
    return unlockedItem;
}

void MapController::RegisterWithCamera() {
    parts.nodeCanvas->SetCamera(mapCamera->EventCamera());
    // The lists are kept so that DestroyStep takes back from the camera exactly what was added
    // here.
    mapDragListeners = Object().GetComponentsInChildren<MapDragListener>();
    mapCamera->AddDragListeners(mapDragListeners);
    interactableMapObjects = Object().GetComponentsInChildren<AbstractInteractableMapObject>();
    for (const auto& item : interactableMapObjects) mapCamera->AddBlockingItem(item);
}

void MapController::DestroyStep() {
    // Without a camera Initialize has not run, and there is nothing to take back.
    if (!mapCamera) return;
    mapCamera->RemoveDragListeners(mapDragListeners);
    for (const auto& item : interactableMapObjects) mapCamera->RemoveBlockingItem(item);
}

void MapController::BuildPath() {
    const WorldData& world = CurrentWorld();
    for (const auto& gate : parts.mapGates) {
        gate->InitializeLock(world.GetLockByID(gate->LockID()));
        gate->OnMapGateSelected.Add(this, &MapController::HandleMapGateSelected);
    }

    // A node's gate goes between it and the node before. With nodes A, B and C and a gate G on C,
    // the links become A, B, G, C. The first node has nothing before it, so it starts the chain.
    Ref<MapPathItem> last;
    for (int i = 0; const auto& node : parts.mapNodes) {
        // The position in the list picks the world's record; a map with more nodes than its world
        // makes at() throw.
        node->InitializeNode(i, world.WorldNodes().at(i));
        node->OnMapNodeSelected.Add(this, &MapController::HandleNodeSelected);
        if (last && node->NodeGate()) {
            Link(last, node->NodeGate());
            last = node->NodeGate();
        }
        if (last) Link(last, node);
        last = node;
        ++i;
    }
}

/// A gate counts before any node, and a later item before an earlier one.
Ref<MapPathItem> MapController::FindUnlockedItem() const {
    Ref<MapPathItem> found;
    for (const auto& node : parts.mapNodes) {
        // The first node has no previous item and is reachable from the start, so it does not
        // count as news.
        if (node->Previous() && node->IsReachable() && !ReachFlags::IsSet(*node->Data())) found = node;
    }
    for (const auto& gate : parts.mapGates) {
        if (IsNewlyUnlocked(*gate)) found = gate;
    }
    return found;
}

// Walks the whole path once, sets up its items and settles how far the camera may go. Everything
// behind the first gate without a reach flag starts hidden, even if that gate has just been
// unlocked, since its animations are to bring those items out.
void MapController::SetUpItems(const Ref<MapPathItem>& unlockedItem) {
    bool hidden = false;
    for (Ref<MapPathItem> item = ListUtils::First(parts.mapNodes); item; item = item->Next()) {
        const auto gate = item.As<AbstractGateController>();
        // A gate that is about to open stays shut until its reach animations play.
        if (!gate || gate != unlockedItem) item->SetupItem(parts.nodeCanvas, !hidden);
        // Set after the gate's own setup, so the gate itself still shows. With A, G, B, H, C and
        // no flag on G, A and G show, while B, H and C are hidden.
        if (gate && !ReachFlags::IsSet(*gate->Data())) hidden = true;
        // The first locked gate wins; later ones find rightEnd taken.
        if (gate && gate->IsLocked() && !rightEnd) rightEnd = gate->Object();
    }
    if (!rightEnd) rightEnd = parts.worldSelect->Object();
}

void MapController::DetermineSeenItems() const {
    DataManager::List<NodeData> reachable;
    for (const auto& node : parts.mapNodes) {
        if (node->IsReachable()) reachable.push_back(node->Data());
    }
    ServiceLocator::Get<DataManager>()->DetermineSeenItems(reachable);
}

// Each end is pulled inwards by the half width of the view, less the end's own width and its
// buffer. With a half width of 10, a width of 2 and a buffer of 1 that makes 7: a view centred 7
// to the right of the first node has its left edge 3 to the left of that node's position. The
// right end mirrors this.
void MapController::UpdateExtents() {
    viewHalfWidth = PNUtils::GetOrthoCameraHalfWidth(*mapCamera->EventCamera());
    const auto inset = [&](SceneObject& end, float buffer) {
        const Rect area = PNUtils::GetWorldRect(RectTransform::Of(end), parts.nodeCanvas->Object().LocalScale());
        return Vec2(viewHalfWidth - area.Width() - buffer, 0);
    };
    SceneObject& leftEnd = parts.mapNodes.front()->Object();
    mapCamera->SetExtents(leftEnd.Position() + inset(leftEnd, parts.mapBuffers.x),
                          rightEnd->Position() - inset(*rightEnd, parts.mapBuffers.y));
}

/// Keeps the map's ends at the window's edges when that is resized.
void MapController::FrameStep() {
    // Until Initialize has found the right end there may be no camera either, so that test comes
    // first. The width is compared with the one stored by UpdateExtents, so an unchanged window
    // costs no new extents.
    if (!rightEnd || PNUtils::GetOrthoCameraHalfWidth(*mapCamera->EventCamera()) == viewHalfWidth) return;
    UpdateExtents();
    mapCamera->SetViewPosition(mapCamera->Object().Position());
}

void MapController::SetAllowInteraction(bool allow) {
    allowInteraction = allow;
    mapCamera->allowInteraction = allow;
}

// Stops at the first item whose successor is out of reach, which can be a locked gate as well as a
// node. There must be at least one node.
Ref<MapPathItem> MapController::LastReachableItem() const {
    Ref<MapPathItem> item = parts.mapNodes.front();
    while (item->Next() && item->Next()->IsReachable()) item = item->Next();
    return item;
}

void MapController::FocusOnMostRecentNode() {
    mapCamera->SetToPosition(LastReachableItem()->Object().Position());
}

// In a beaten world this gives the first node that still has an unbeaten level, or nothing.
// Otherwise it goes by the furthest reachable item: a node is the answer itself, while a gate
// sends the player back to a node whose next level pays a key. That search leaves out inactive
// nodes, so it too can come back empty.
Ref<MapNodeController> MapController::HandleQuickPlayButtonSelected() const {
    if (CurrentWorld().IsWorldBeaten()) {
        for (const auto& node : parts.mapNodes) {
            if (node->Data()->HasUnbeatenLevel()) return node;
        }
        return {};
    }
    const Ref<MapPathItem> last = LastReachableItem();
    const auto gate = last.As<AbstractGateController>();
    return gate ? GetKeyLevelForGate(*gate, false) : last.As<MapNodeController>();
}

Ref<MapNodeController> MapController::GetKeyLevelForGate(const AbstractGateController& lockedGate,
                                                         bool allowInactive) const {
    Ref<MapNodeController> firstWithKeys;
    // Goes from the start of the path towards the gate and passes over other gates. An active key
    // level ends the search at once, even if an earlier node with unclaimed keys has been
    // remembered as the fallback.
    for (Ref<MapPathItem> item = parts.mapNodes.front(); item->Next() && item != &lockedGate; item = item->Next()) {
        const auto node = item.As<MapNodeController>();
        if (!node) continue;
        if (node->HasActiveKeyLevel()) return node;
        if (allowInactive && !firstWithKeys && node->HasUnclaimedKeys()) firstWithKeys = node;
    }
    return firstWithKeys;
}

// A snapshot in the order of mapNodes, so two of them taken at different times can be compared
// index by index.
std::vector<bool> MapController::GetNodeReachStates() const {
    std::vector<bool> states;
    for (const auto& node : parts.mapNodes) states.push_back(node->IsReachable());
    return states;
}

std::vector<bool> MapController::GetLockUnlockStates() const {
    std::vector<bool> states;
    for (const auto& gate : parts.mapGates) states.push_back(gate->IsLocked());
    return states;
}

bool MapController::IsMapItemVisible(const Rect& worldRect, const Camera& renderCam) {
    const auto inView = [&](Vec2 corner) {
        const float x = renderCam.WorldToViewportPoint(corner).x;
        return x >= 0 && x <= 1;
    };
    return inView(worldRect.min) || inView(worldRect.max);
}

void MapController::HandleNodeSelected(Ref<MapNodeController> node) {
    if (allowInteraction && node->IsReachable()) OnNodeSelected(node);
}

void MapController::HandleMapGateSelected(Ref<AbstractGateController> gate) {
    // IsLocked also holds for a gate that is out of reach, so such a gate gets the tooltip even if
    // the player has keys enough.
    if (!gate->IsLocked()) return;
    const auto keyNode = GetKeyLevelForGate(*gate, true);
    if (!keyNode) return Log::Error("Cannot find node with avaliable keys");

    const auto texts = ServiceLocator::Get<DataManager>()->GetTooltipDataByID(LOCKED_GATE_TOOLTIP_ID);
    if (!texts) return;
    // The tooltip's action takes the player to the node found above, which the lambda holds by its
    // own reference.
    const Action scrollToKeys(this,
                              [this, keyNode] { mapCamera->MoveToPosition(keyNode->Object().Position(), false); });
    ServiceLocator::Get<PopupManager>()->ToolTip()->ShowTooltip(PNConstants::KEY_ICON_RESOURCE, texts->Title(),
                                                                texts->Body(), texts->ButtonLabel(), scrollToKeys);
}

EventMapController::EventMapController(Parts parts, Ref<MapLockController> eventCompleteLock,
                                       Ref<EventReward> eventCompleteReward)
    : MapController(std::move(parts)),
      eventCompleteLock(std::move(eventCompleteLock)),
      eventCompleteReward(std::move(eventCompleteReward)) {}

// The final lock is not among mapGates, so the base class leaves it alone and it gets its record
// here. The base call must come first, as it sets up the camera and the nodes' path.
Ref<MapPathItem> EventMapController::Initialize(Ref<MapCameraController> worldViewCamera) {
    const Ref<MapPathItem> unlockedItem = MapController::Initialize(std::move(worldViewCamera));
    const WorldData& world = CurrentWorld();
    eventCompleteReward->InitializeEventReward(ServiceLocator::Get<DataManager>()->GetEventForEventWorld(world.ID()));
    eventCompleteLock->InitializeLock(world.GetLockByID(eventCompleteLock->LockID()));
    // Linked backwards only: the lock can tell whether it is reachable, but walks that follow Next
    // end at the last node.
    eventCompleteLock->SetPreviousItem(MapNodes().back());

    // A newly opened final lock takes precedence over what the base class found, and skips its
    // setup as a newly opened gate does.
    if (IsNewlyUnlocked(*eventCompleteLock)) return eventCompleteLock;
    eventCompleteLock->SetupItem(NodeCanvas(), true);
    return unlockedItem;
}
