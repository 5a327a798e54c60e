/*
 * Shows a number that rolls to its target in a routine, or jumps there when it is forced or its
 * object is off.
 */
#include "meta/displays/long_roll_counter_display.h"

#include <cmath>

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/text/text.h"

void LongRollCounterDisplay::UpdateCurrencyDisplay(int64_t targetAmount, float updateRollTime) {
    // Two rolls must not write to the same text. The new one starts from the value the old one
    // reached.
    roll.Stop();
    target = targetAmount;
    if (Object().IsActiveInHierarchy()) {
        roll = StartRoutine(Roll(updateRollTime));
    } else {
        DisplayValue(target);
    }
}

void LongRollCounterDisplay::ForceUpdateDisplayAmount(int64_t amount) {
    target = amount;
    DisplayValue(amount);
    if (!roll.IsRunning()) return;
    // The handle is cleared before the event, so a roll that a handler starts is not overwritten.
    std::exchange(roll, {}).Stop();
    OnCountUpdateComplete();
}

void LongRollCounterDisplay::DisableStep() {
    if (amountDisplay && currentDisplayedValue != target) DisplayValue(target);
}

void LongRollCounterDisplay::DisplayValue(int64_t value) {
    currentDisplayedValue = value;
    amountDisplay->SetText(TranslateNumber(value, PNConstants::CURRENCY_FORMATTER));
}

Routine LongRollCounterDisplay::Roll(float rollTime) {
    const int64_t start = currentDisplayedValue;
    const double distance = static_cast<double>(target) - static_cast<double>(start);
    for (float elapsed = 0; elapsed < rollTime; elapsed += Time::DeltaTime()) {
        // From 100 to 250, halfway through, this shows 100 + 75 = 175. A roll time of 0 skips the
        // loop and its division.
        DisplayValue(start + static_cast<int64_t>(std::floor(distance * elapsed / rollTime)));
        co_await WaitForEndOfFrame();
    }
    // The loop ends before the full time is shown, so the exact target is set here.
    DisplayValue(target);
    OnCountUpdateComplete();
}
