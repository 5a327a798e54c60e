#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "framework/animation/animator_driver.h"
#include "kitchen/chef/chef_walking_target.h"

class WalkTargetQueueDisplay;

/// What every station is built with.
struct StationParts {
    /// What bounces when the station is tapped.
    Ref<SceneObject> figure;
    Ref<Corvane::AnimatorDriver> animator;
    std::vector<Ref<WalkTargetQueueDisplay>> queueDisplays;
};

/// A station: anything in the kitchen that the player taps to send the chef there. The scene has a fixed set, which
/// each world places and each level fills. Tutorials find one by its object's name, which is also its id.
class KitchenItemSlot : public IChefWalkingTarget, public TapHandler {
public:
    explicit KitchenItemSlot(StationParts station) : station(std::move(station)) {}

    const std::string& SlotID() const { return Object().Name(); }
    /// An empty station ignores taps.
    virtual bool IsFilled() const = 0;
    const Ref<SceneObject>& Figure() const { return station.figure; }
    const std::vector<Ref<WalkTargetQueueDisplay>>& QueueDisplays() const { return station.queueDisplays; }

    /// Where the chef stands to use it, and which way she looks.
    void SetChefFootTarget(Vec2 position, ChefDirection facing);
    Vec2 ChefTargetPosition() const override { return chefFootTarget; }
    ChefDirection ArrivalFacingDirection() const override { return arrivalFacingDirection; }
    bool HandleChefArrival(ChefController& chef) override;
    void AddQueueNumber(int number) override;
    void ClearQueueNumbers() override;

    void TriggerKitchenSlotSelected();
    void PlayHighlightNewSlotAnimation();

    bool CanBeTapped() const override { return IsFilled(); }
    /// A station answers the press, not the release: a hurried hand has often moved on by then.
    void HandlePointerDown(const PointerEvent& event) override;

    Event<KitchenItemSlot&> OnKitchenSlotSelected;
    /// The chef has arrived; carries whether she could do anything here.
    Event<KitchenItemSlot&, bool> OnChefInteraction;

protected:
    virtual bool HandleChefInteraction(ChefController& chef) = 0;

private:
    StationParts station;
    Vec2 chefFootTarget{0};
    ChefDirection arrivalFacingDirection = ChefDirection::Down;
    size_t activeQueueDisplays = 0;
};
