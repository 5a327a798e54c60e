/*
 * Spends candy and power-ups and applies their effects. UseItem takes the item from the player's
 * stock, then either refills one customer's patience or starts a power-up's timer, and reports the
 * use to analytics. The timers are shared with the customer seats, which hook themselves to them,
 * so InitializeItems has to run before the seats are set up.
 */
#include "app/pn_constants.h"
#include "content/power_ups/power_up_data.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/service_locator.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/hud/kitchen_power_up_intro_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/stations/customer_slot.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;
using KitchenServices::Data;

void KitchenController::InitializeItems() {
    powerUpTimers.clear();
    for (const char* id : {DOUBLE_COINS, NO_BURN, INSTANT_COOK, INSTANT_FEVER}) {
        powerUpTimers[id] = std::make_shared<PowerUpTimer>(id);
    }
    powerUpsUsed = 0;
    enabledPowerupIDs.clear();
}

void KitchenController::CleanupItem() {
    for (const auto& [id, timer] : powerUpTimers) {
        // A stopped routine cannot reach its own end, so the timer is ended by hand.
        timer->PowerUpRoutine().Stop();
        timer->EndPowerupTimer();
    }
}

PowerUpTimer* KitchenController::GetPowerUpTimer(const std::string& powerUpTimerID) const {
    PowerUpTimer* timer = ValueOr(powerUpTimers, powerUpTimerID).get();
    if (!timer) Log::Error("Couldn't find keep power up timer for {0}.", powerUpTimerID);
    return timer;
}

// Candy also needs someone to help: the seated customer with the least patience must still be
// waiting and be strictly below the threshold. At a threshold of 0.5, patience of 0.5 is refused
// and 0.4 is accepted.
bool KitchenController::CanUseItem(const std::string& itemID) const {
    if (!Data().CanUseItem(itemID)) return false;
    if (itemID != PNConstants::PLAYER_CANDY_KEY) return true;
    const CustomerPtr customer = GetCustomerWithTheLeastPatience();
    return customer && !customer->IsCompleted() && customer->PatiencePercent() < Data().CandyPatienceThreshold();
}

void KitchenController::TryUseItem(const std::string& itemID) {
    if (CanUseItem(itemID)) {
        UseItem(itemID);
    } else {
        Log::Error("Insufficient amount of {0} items to use.", itemID);
    }
}

void KitchenController::UseItems(const IDs& itemIDs) {
    // The clock stops before the first item is used, so that no effect runs down behind the intro.
    // PowerUpIntroCompleted is what starts it again.
    Time::SetTimeScale(0);
    for (const std::string& id : itemIDs) UseItem(id);
    parts.kitchenPowerUpIntroController->PlayPowerUpIntro({this, &KitchenController::PowerUpIntroCompleted}, itemIDs);
}

void KitchenController::PowerUpIntroCompleted() {
    Time::SetTimeScale(1);
}

// Checks neither stock nor patience; TryUseItem does that for its callers through CanUseItem.
void KitchenController::UseItem(const std::string& itemID) {
    const bool isCandy = itemID == PNConstants::PLAYER_CANDY_KEY;
    // This comes before the stock is touched, so the candy is not spent, and it guarantees
    // UseCandy a customer to work on.
    if (isCandy && AreAllSeatsEmpty()) {
        Log::Info("Candy was kept, as nobody is seated to have it.");
        return;
    }

    Data().UseItem(itemID);
    if (isCandy) {
        UseCandy();
    } else if (powerUpTimers.contains(itemID)) {
        UsePowerUp(itemID);
    } else {
        Log::Error("The item {0} was used but there were no logic for using it.", itemID);
    }
    ServiceLocator::Get<PNAnalyticsManager>()->SendPowerupUsedEvent(levelData->World()->ID(), Level().ID(), itemID);
}

void KitchenController::UseCandy() {
    const CustomerPtr impatientCustomer = GetCustomerWithTheLeastPatience();
    GetCustomerSlotFromCustomerInstance(*impatientCustomer)->PlayCandyEffect();
    impatientCustomer->ResetPatience();
}

void KitchenController::UsePowerUp(const std::string& powerUpID) {
    StartPowerUpDuration(powerUpID);
    if (powerUpID == INSTANT_FEVER) {
        // The meter is filled directly because ChangeFever would enter fever with the player's
        // usual duration instead of the power-up's own.
        currentFeverAmount = Data().FeverLimit();
        EnterFeverMode(GetPowerUpTimer(powerUpID)->PowerUp()->Duration());
    }
    // Using one power-up twice counts as two uses but leaves a single id in the set.
    ++powerUpsUsed;
    enabledPowerupIDs.insert(powerUpID);
}

void KitchenController::StartPowerUpDuration(const std::string& powerUpTimerID) {
    PowerUpTimer* timer = GetPowerUpTimer(powerUpTimerID);
    if (!timer) return;
    // A second use restarts the duration; without this stop, two routines would run on one timer.
    timer->PowerUpRoutine().Stop();
    timer->SetPowerUpRoutine(StartRoutine(timer->TimerRoutine()));
}
