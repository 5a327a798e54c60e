#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"

#include <memory>
#include <string>

class PowerUpData;

/// Says whether one power-up is in force. The kitchen owns one for each power-up that lasts; stations, the
/// head-up display and the pause menu follow its events.
class PowerUpTimer : public Tracked {
public:
    explicit PowerUpTimer(const std::string& powerUpID);
    explicit PowerUpTimer(std::shared_ptr<PowerUpData> powerUp);

    const std::shared_ptr<PowerUpData>& PowerUp() const { return powerUp; }
    bool IsActive() const { return isActive; }
    const RoutineHandle& PowerUpRoutine() const { return powerUpRoutine; }
    void SetPowerUpRoutine(RoutineHandle routine) { powerUpRoutine = std::move(routine); }

    void StartPowerUpTimer();
    /// Raises PowerUpEnded whether or not the timer was running.
    void EndPowerupTimer();
    /// Runs for the power-up's duration in scaled time. Without a duration only EndPowerupTimer ends it.
    Routine TimerRoutine();

    Event<PowerUpTimer&> PowerUpStarted;
    Event<PowerUpTimer&> PowerUpEnded;

private:
    std::shared_ptr<PowerUpData> powerUp;
    bool isActive = false;
    RoutineHandle powerUpRoutine;
};
