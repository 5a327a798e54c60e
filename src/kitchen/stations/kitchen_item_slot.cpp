/*
 * Common behaviour of all stations. A tap is announced through OnKitchenSlotSelected; the chef's
 * arrival runs the station's own HandleChefInteraction and then plays and announces the outcome.
 * Queue badges are shown in order until they are cleared together.
 */
#include "kitchen/stations/kitchen_item_slot.h"

#include "app/audio/audio_manager.h"
#include "kitchen/stations/walk_target_queue_display.h"

namespace {

constexpr auto HIGHLIGHT_NEW_SLOT_ANIMATION_TRIGGER = "Highlight";
constexpr auto TAP_TRIGGER = "Tap";
constexpr auto USE_TRIGGER = "Use";
constexpr auto REFUSE_TRIGGER = "Refuse";

} // namespace

void KitchenItemSlot::SetChefFootTarget(Vec2 position, ChefDirection facing) {
    chefFootTarget = position;
    arrivalFacingDirection = facing;
}

void KitchenItemSlot::HandlePointerDown(const PointerEvent& /*event*/) {
    if (!IsFilled()) return;
    station.animator->Trigger(TAP_TRIGGER);
    PlaySFX("sfx/station_tap");
    TriggerKitchenSlotSelected();
}

void KitchenItemSlot::TriggerKitchenSlotSelected() {
    OnKitchenSlotSelected(*this);
}

bool KitchenItemSlot::HandleChefArrival(ChefController& chef) {
    const bool success = HandleChefInteraction(chef);
    // Asked after the interaction, so a station that has just become empty plays no animation.
    if (IsFilled()) station.animator->Trigger(success ? USE_TRIGGER : REFUSE_TRIGGER);
    if (!success) PlaySFX("sfx/denied", 0.6f);
    OnChefInteraction(*this, success);
    return success;
}

void KitchenItemSlot::AddQueueNumber(int number) {
    // The count is also the index of the next free badge. With three badges, a fourth number is
    // dropped.
    if (activeQueueDisplays == station.queueDisplays.size()) return;
    const auto& badge = station.queueDisplays[activeQueueDisplays++];
    badge->DisplayNumber(number);
    badge->Show();
}

void KitchenItemSlot::ClearQueueNumbers() {
    for (const auto& badge : station.queueDisplays) badge->Hide();
    activeQueueDisplays = 0;
}

void KitchenItemSlot::PlayHighlightNewSlotAnimation() {
    station.animator->Trigger(HIGHLIGHT_NEW_SLOT_ANIMATION_TRIGGER);
}
