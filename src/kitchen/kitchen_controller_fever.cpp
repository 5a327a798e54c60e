/*
 * Keeps the fever meter and the mode it triggers. ChangeFever is the way in and out: a full meter
 * enters fever, FeverModeRoutine then drains it through the same method, and an empty meter ends
 * the mode.
 */
#include "engine/core/time.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

using KitchenServices::Data;

void KitchenController::SetupFever() {
    feverModesOccurances = 0;
    currentFeverAmount = 0;
}

float KitchenController::PercentFever() const {
    const float limit = Data().FeverLimit();
    return limit > 0 ? currentFeverAmount / limit : 0;
}

void KitchenController::ChangeFever(float feverChange) {
    if (!KitchenServices::HasLearnt(KitchenFlags::FEVER)) return;
    // During a tutorial the meter can rise but not fall.
    if (feverChange < 0 && KitchenServices::InTutorial()) return;

    const float limit = Data().FeverLimit();
    currentFeverAmount = std::max(0.0f, std::min(currentFeverAmount + feverChange, limit));
    OnNewFeverPercentEvent(PercentFever());
    if (isInFeverMode) {
        if (currentFeverAmount <= 0) ExitFeverMode();
    } else if (currentFeverAmount >= limit) {
        EnterFeverMode(Data().FeverDuration());
    }
}

void KitchenController::EnterFeverMode(float feverModeDuration) {
    ++feverModesOccurances;
    // Fever without end is only counted again here; a later, shorter fever must not give it a
    // drain.
    if (inifiniteFever) return;
    if (!std::exchange(isInFeverMode, true)) {
        inifiniteFever = feverModeDuration < 0;
        RefillEveryonesPatience();
        OnEnteredFeverMode();
    }
    // A new call during fever replaces the running drain, as two routines would empty the meter
    // twice as fast.
    feverModeRoutine.Stop();
    feverModeRoutine = StartRoutine(FeverModeRoutine(feverModeDuration));
}

Routine KitchenController::FeverModeRoutine(float duration) {
    // A limit of 100 and a duration of 8 seconds drain 12.5 a second.
    const float rate = duration > 0 ? Data().FeverLimit() / duration : 0;
    while (isInFeverMode) {
        if (IsPlaying()) ChangeFever(-rate * Time::DeltaTime());
        co_await WaitForEndOfFrame();
    }
}

void KitchenController::ExitFeverMode() {
    if (!std::exchange(isInFeverMode, false)) return;
    inifiniteFever = false;
    feverModeRoutine.Stop();
    OnExitedFeverMode();
}

void KitchenController::RefillEveryonesPatience() {
    for (const CustomerPtr& customer : GetSeatedCustomers()) {
        // Whoever is on the way out keeps the face they left with.
        if (!customer->IsCompleted()) customer->ResetPatience();
    }
}
