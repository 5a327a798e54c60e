/*
 * Links a toggle control to one inventory item. Populate binds the item and listens for changes in
 * its count; from then on the control and the inventory both lead to Refresh, which redraws the
 * count and may start an offer. An offer keeps the toggle on until its popup closes, and then the
 * state is checked again. The subclasses extend Refresh and Cleanup and call the base versions,
 * and the pause menu's toggle also follows a PowerUpTimer.
 */
#include "kitchen/power_ups/power_up_toggle.h"

#include "content/power_ups/power_up_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/power_up_timer.h"
#include "kitchen/power_ups/power_up_display.h"
#include "progression/data_manager.h"

using KitchenServices::Data;

AbstractPowerUpToggle::AbstractPowerUpToggle(Parts parts, std::string powerUpID)
    : parts(std::move(parts)), powerUpID(std::move(powerUpID)) {
    // The parameter has been moved from, so the member is named explicitly. Refresh is virtual, so
    // this binding reaches a subclass's override.
    this->parts.powerUpToggle->OnValueChanged.Add(this, &AbstractPowerUpToggle::Refresh);
}

void AbstractPowerUpToggle::StartStep() {
    if (!isPopulated && !powerUpID.empty()) Populate(powerUpID);
}

void AbstractPowerUpToggle::Populate(const std::string& id) {
    Populate(Data().GetPowerUpData(id));
}

void AbstractPowerUpToggle::Populate(const std::shared_ptr<PowerUpData>& powerUp) {
    // Must come before powerUpID changes, because Cleanup removes the listener under the old id.
    Cleanup();
    if (!powerUp) return;
    powerUpID = powerUp->ID();
    parts.powerUpDisplay->InitializePowerUpDisplay(powerUpID);
    parts.tooltipSelector->Populate(*powerUp);
    Data().AddInventoryUpdateListener(powerUpID, {this, &AbstractPowerUpToggle::Refresh});
    isPopulated = true;
    Refresh();
}

void AbstractPowerUpToggle::Cleanup() {
    if (!std::exchange(isPopulated, false)) return;
    Data().RemoveInventoryUpdateListener(powerUpID, {this, &AbstractPowerUpToggle::Refresh});
    parts.powerUpDisplay->CleanupDisplay();
}

void AbstractPowerUpToggle::Refresh() {
    if (!isPopulated) return;
    parts.powerUpDisplay->SetDirty();
    const int64_t held = Data().GetInventoryItemCount(powerUpID);
    // Shows what would be left after use: with 3 held it reads 3 when off and 2 when on, and with
    // 1 held and on it reads 0. The plus sign appears when none are held.
    parts.powerUpCount->SetText(held > 0 ? FormatNumber(IsOn() ? held - 1 : held) : NEED_MORE_POWER_UPS_SYMBOL);
    // Refresh can run again while an offer is open; the openOffer check keeps it from starting a
    // second one.
    if (IsOn() && held < 1 && !openOffer) OfferMore();
}

void AbstractPowerUpToggle::OfferMore() {
    // The toggle stays on only if there is a popup to wait for. A refusal, or success without a
    // popup, switches it off.
    if (Data().TrySatisfyingDesire(powerUpID, openOffer) && openOffer) {
        openOffer->OnPopupClosed.Add(this, &AbstractPowerUpToggle::HandlePremiumStorePopupClosed);
    } else {
        SetIsOn(false);
    }
}

void AbstractPowerUpToggle::HandlePremiumStorePopupClosed() {
    // Cleared first, so that a later Refresh can offer again. The state is checked before that
    // Refresh, so an item that still cannot be used is switched off rather than offered at once.
    openOffer = nullptr;
    ValidateToggleState();
    Refresh();
}

void AbstractPowerUpToggle::ValidateToggleState() {
    if (IsOn() && !Data().CanUseItem(powerUpID)) SetIsOn(false);
}

void AbstractPowerUpToggle::SetRecommendedBanner(bool shown) {
    parts.recommendedBanner->SetActive(shown);
}

bool AbstractPowerUpToggle::IsOn() const {
    return parts.powerUpToggle->IsOn();
}

void AbstractPowerUpToggle::SetIsOn(bool on) {
    parts.powerUpToggle->SetIsOn(on);
}

void AnimatedPowerUpToggle::Refresh() {
    if (const auto display = PowerUpDisplay().As<AnimatedPowerUpDisplay>()) display->SetAnimation(IsOn());
    AbstractPowerUpToggle::Refresh();
}

PauseMenuPowerUpToggle::PauseMenuPowerUpToggle(Parts parts, Ref<SceneObject> checkmark, Ref<Text> powerUpName)
    : AnimatedPowerUpToggle(std::move(parts)), checkmark(std::move(checkmark)), powerUpName(std::move(powerUpName)) {}

void PauseMenuPowerUpToggle::SetKitchenController(KitchenController& kitchen) {
    if (!IsPopulated()) return;
    // Drops the earlier timer first, so a second call does not leave this toggle listening twice.
    LeaveTimer();
    powerUpName->SetText(PowerUpDisplay()->PowerUp()->DisplayName());
    powerUpTimer = kitchen.GetPowerUpTimer(PowerUpID());
    if (powerUpTimer) {
        powerUpTimer->PowerUpStarted.Add(this, &PauseMenuPowerUpToggle::Refresh);
        powerUpTimer->PowerUpEnded.Add(this, &PauseMenuPowerUpToggle::Refresh);
    }
    Refresh();
}

void PauseMenuPowerUpToggle::Cleanup() {
    LeaveTimer();
    AnimatedPowerUpToggle::Cleanup();
    // Comes last: with the timer gone and isPopulated false, a Refresh set off by this change
    // hides the checkmark and does not touch the inventory.
    SetIsOn(false);
}

void PauseMenuPowerUpToggle::Refresh() {
    const bool running = powerUpTimer && powerUpTimer->IsActive();
    checkmark->SetActive(running);
    // Forced off before the base Refresh, so the count is not reduced by one and no offer starts
    // while the power-up runs.
    if (running) SetIsOn(false);
    AnimatedPowerUpToggle::Refresh();
}

void PauseMenuPowerUpToggle::LeaveTimer() {
    if (const auto timer = std::exchange(powerUpTimer, {})) {
        timer->PowerUpStarted.RemoveAll(this);
        timer->PowerUpEnded.RemoveAll(this);
    }
}
