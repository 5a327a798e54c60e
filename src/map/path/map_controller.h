#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class AbstractGateController;
class AbstractInteractableMapObject;
class Button;
class Camera;
class Canvas;
class EventReward;
class MapCameraController;
class MapDragListener;
class MapLockController;
class MapNodeController;
class MapPathItem;

/// The map of the current world. It chains its nodes and gates into the path, shows each as the player's state has it,
/// and answers questions about the path. One is built whenever a world's map is entered.
class MapController : public Component {
public:
    static constexpr auto LOCKED_GATE_TOOLTIP_ID = "lockedLock";

    struct Parts {
        /// Room to scroll: x before the first node, y beyond the right end.
        Vec2 mapBuffers;
        /// One for each of the world's nodes, in order.
        std::vector<Ref<MapNodeController>> mapNodes;
        std::vector<Ref<AbstractGateController>> mapGates;
        Ref<Canvas> nodeCanvas;
        Ref<Button> worldSelect;
        Ref<SceneObject> comingSoonSign;
    };

    explicit MapController(Parts parts) : parts(std::move(parts)) {}

    /// Call it once. Gives the item that the player has reached and not yet been shown, if there is one.
    virtual Ref<MapPathItem> Initialize(Ref<MapCameraController> worldViewCamera);

    const std::vector<Ref<MapNodeController>>& MapNodes() const { return parts.mapNodes; }
    const std::vector<Ref<AbstractGateController>>& MapGates() const { return parts.mapGates; }
    const Ref<Canvas>& NodeCanvas() const { return parts.nodeCanvas; }
    const Ref<Button>& WorldSelect() const { return parts.worldSelect; }

    bool AllowInteraction() const { return allowInteraction; }
    /// For the nodes and the camera alike.
    void SetAllowInteraction(bool allow);

    void FocusOnMostRecentNode();
    /// The node to play next, if there is one.
    Ref<MapNodeController> HandleQuickPlayButtonSelected() const;
    /// A node before the gate whose next level pays a key or, if allowed, one that has any key left.
    Ref<MapNodeController> GetKeyLevelForGate(const AbstractGateController& lockedGate, bool allowInactive) const;

    std::vector<bool> GetNodeReachStates() const;
    /// True for a gate that is locked.
    std::vector<bool> GetLockUnlockStates() const;

    /// Whether the rectangle's left or right edge is in view.
    static bool IsMapItemVisible(const Rect& worldRect, const Camera& renderCam);

    void FrameStep() override;
    void DestroyStep() override;

    /// Only for a reachable node, and only while interaction is allowed.
    Event<Ref<MapNodeController>> OnNodeSelected;

private:
    void RegisterWithCamera();
    void BuildPath();
    Ref<MapPathItem> FindUnlockedItem() const;
    void SetUpItems(const Ref<MapPathItem>& unlockedItem);
    void DetermineSeenItems() const;
    void UpdateExtents();
    Ref<MapPathItem> LastReachableItem() const;

    void HandleNodeSelected(Ref<MapNodeController> node);
    void HandleMapGateSelected(Ref<AbstractGateController> gate);

    Parts parts;
    Ref<MapCameraController> mapCamera;
    std::vector<Ref<MapDragListener>> mapDragListeners;
    std::vector<Ref<AbstractInteractableMapObject>> interactableMapObjects;
    /// As far as the camera goes: the first locked gate, or else the world select button.
    Ref<SceneObject> rightEnd;
    /// The half width of the view that the extents were made for.
    float viewHalfWidth = 0;
    bool allowInteraction = true;
};

/// The map of an event world, whose path ends in a lock with the event's reward behind it.
class EventMapController : public MapController {
public:
    EventMapController(Parts parts, Ref<MapLockController> eventCompleteLock, Ref<EventReward> eventCompleteReward);

    Ref<MapPathItem> Initialize(Ref<MapCameraController> worldViewCamera) override;

private:
    Ref<MapLockController> eventCompleteLock;
    Ref<EventReward> eventCompleteReward;
};
