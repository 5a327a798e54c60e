/*
 * Loads one power-up's record, tints the surrounding graphics from it and leaves the icon to the
 * subclass. Initializing clears the old icon first, then colours, then shows the new one. Later
 * calls to SetDirty are gathered up and answered in LateStep.
 */
#include "kitchen/power_ups/power_up_display.h"

#include "app/streaming/object_resource.h"
#include "app/streaming/sprite_resource.h"
#include "content/power_ups/power_up_data.h"
#include "engine/ui/image.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

namespace {

constexpr auto POWER_UPS_SELECTED_ANIMATION_BOOLEAN = "Active";

void Tint(const AbstractPowerUpDisplay::Graphics& graphics, Colour colour) {
    for (const auto& graphic : graphics) graphic->SetColour(colour);
}

} // namespace

void AbstractPowerUpDisplay::InitializePowerUpDisplay(const std::string& id) {
    CleanupDisplay();
    powerUpID = id;
    powerUp = KitchenServices::Data().GetPowerUpData(id);
    RefreshVisuals();
    // Without a record the display stays empty: the old icon is gone, and the graphics keep their
    // last colours.
    if (powerUp) ShowIcon(*powerUp);
}

void AbstractPowerUpDisplay::CleanupDisplay() {
    powerUp = nullptr;
    RemoveIcon();
}

void AbstractPowerUpDisplay::LateStep() {
    // The flag is taken and reset in one step, so several SetDirty calls in a frame cost one
    // refresh.
    if (std::exchange(isDirty, false)) RefreshVisuals();
}

void AbstractPowerUpDisplay::RefreshVisuals() {
    if (!powerUp) return;
    Tint(tinted.backgroundColourizedItems, powerUp->BackingColour());
    Tint(tinted.bgGlowItems, powerUp->BackingGlowColour());
    Tint(tinted.powerUpNumberInsetColourizedItems, powerUp->PowerUpTextInsetColour());
    Tint(tinted.highlightedItems, powerUp->HighlightColour());
}

void AnimatedPowerUpDisplay::SetAnimation(bool on) {
    // Remembered even when there is no icon yet, so that EnableStep can send the value again.
    animated = on;
    if (powerupAnimation) powerupAnimation->SetBoolean(POWER_UPS_SELECTED_ANIMATION_BOOLEAN, on);
}

void AnimatedPowerUpDisplay::ShowIcon(const PowerUpData& record) {
    const auto icon =
        ObjectResource<SceneObject>(record.PowerUpIconResourceAddress()).Instantiate(animatorDriverParent);
    if (icon) powerupAnimation = Corvane::DriverOf(icon);
}

void AnimatedPowerUpDisplay::RemoveIcon() {
    // The reference is emptied as it is taken, so a second cleanup finds nothing to destroy.
    if (const auto icon = std::exchange(powerupAnimation, {})) icon->Object().Destroy();
}

void IconPowerUpDisplay::ShowIcon(const PowerUpData& record) {
    powerUpIcon->SetSprite(SpriteResource(record.GlowIconResourceAddress()));
}

void IconPowerUpDisplay::RemoveIcon() {
    powerUpIcon->SetSprite(nullptr);
}
