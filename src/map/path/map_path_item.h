#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/animation/animator_driver.h"

class Canvas;
class MapCameraController;
class MapPathReward;

/// A node or a gate: one link in the chain that is a map's path. Whether it is reachable or locked is worked out from
/// the player's state at every call. It lives as long as its map.
class MapPathItem : public Component {
public:
    static constexpr auto ACTIVATE_ITEM_TRIGGER = "Activate";
    static constexpr auto ACTIVATE_IMMEDIATE_TRIGGER = "InstantOn";
    static constexpr auto ACTIVATE_NEXT_NODE_FLAG = "ActivateNextItem";
    static constexpr auto NODE_ACTIVATION_COMPLETE_FLAG = "ActivationComplete";

    MapPathItem(Ref<Corvane::AnimatorDriver> itemAnimationController, Ref<MapPathReward> itemReward);

    const Ref<MapPathItem>& Previous() const { return previousItem; }
    const Ref<MapPathItem>& Next() const { return nextItem; }
    void SetPreviousItem(Ref<MapPathItem> item) { previousItem = std::move(item); }
    void SetNextItem(Ref<MapPathItem> item) { nextItem = std::move(item); }

    const Ref<MapPathReward>& ItemReward() const { return itemReward; }
    const Ref<Corvane::AnimatorDriver>& ItemAnimationController() const { return itemAnimationController; }
    const Ref<Canvas>& ParentCanvas() const { return parentCanvas; }

    virtual bool HasPathReward() const { return static_cast<bool>(itemReward); }
    /// Whether nothing before it is locked.
    bool IsReachable() const;
    /// A locked item keeps the player from what follows it.
    virtual bool IsLocked() const = 0;

    /// Shows it as the player's state has it, or hides it until it is activated.
    virtual void SetupItem(Ref<Canvas> canvas, bool isVisible);
    /// What plays once, when the player first gets this far.
    virtual void PlayReachAnimations(Ref<MapCameraController> renderingCamera, Action onSetupComplete);
    /// Brings a hidden item out.
    void PlayActivateAnimation(bool activateImmediate);

    /// Its activation has come so far that the next item's may begin.
    Event<MapPathItem&> OnNextItemEvent;
    Event<MapPathItem&> OnActivationComplete;

protected:
    virtual Routine PlayUnlockAnimations(Ref<MapCameraController> renderingCamera);

private:
    Routine Reach(Ref<MapCameraController> renderingCamera, Action onSetupComplete);
    void HandleNextItemEvent() { OnNextItemEvent(*this); }
    void HandlePathItemActivationComplete() { OnActivationComplete(*this); }

    Ref<Corvane::AnimatorDriver> itemAnimationController;
    Ref<MapPathReward> itemReward;
    Ref<MapPathItem> previousItem;
    Ref<MapPathItem> nextItem;
    Ref<Canvas> parentCanvas;
};
