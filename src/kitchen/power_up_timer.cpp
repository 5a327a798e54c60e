/*
 * Switches one power-up on and off, by direct calls or through a routine that waits out its
 * duration in between, and announces both changes.
 */
#include "kitchen/power_up_timer.h"

#include "content/power_ups/power_up_data.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

PowerUpTimer::PowerUpTimer(const std::string& powerUpID)
    : PowerUpTimer(KitchenServices::Data().GetPowerUpData(powerUpID)) {}

PowerUpTimer::PowerUpTimer(std::shared_ptr<PowerUpData> powerUp) : powerUp(std::move(powerUp)) {}

void PowerUpTimer::StartPowerUpTimer() {
    isActive = true;
    PowerUpStarted(*this);
}

void PowerUpTimer::EndPowerupTimer() {
    // Cleared before the event goes out, because listeners such as PauseMenuPowerUpToggle read
    // IsActive in their handlers.
    isActive = false;
    PowerUpEnded(*this);
    powerUpRoutine = {};
}

Routine PowerUpTimer::TimerRoutine() {
    StartPowerUpTimer();
    if (powerUp->Duration() <= 0) co_return;
    co_await WaitForSeconds(powerUp->Duration());
    EndPowerupTimer();
}
