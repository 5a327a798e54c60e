#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Text;

/// A number that counts its way to each new value, in scaled time.
class LongRollCounterDisplay : public Component {
public:
    explicit LongRollCounterDisplay(Ref<Text> amountDisplay) : amountDisplay(std::move(amountDisplay)) {}

    /// Rolls from the value shown. While the object is off, the target shows at once and no event is raised.
    void UpdateCurrencyDisplay(int64_t targetAmount, float updateRollTime);
    /// A roll that this cuts short counts as complete.
    void ForceUpdateDisplayAmount(int64_t amount);
    int64_t CurrentDisplayedValue() const { return currentDisplayedValue; }

    /// A roll ends with its object, so the number skips to where it was going.
    void DisableStep() override;

    Event<> OnCountUpdateComplete;

private:
    void DisplayValue(int64_t value);
    Routine Roll(float rollTime);

    Ref<Text> amountDisplay;
    int64_t currentDisplayedValue = 0;
    int64_t target = 0;
    RoutineHandle roll;
};
