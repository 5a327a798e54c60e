/*
 * Brings customers into the restaurant and answers questions about who sits where.
 * CustomerSpawnerRoutine decides when to try, SpawnCustomer picks the order, and CreateCustomer
 * builds the customer and puts them in the first empty seat. Where IsOldWorld holds, orders come
 * from a rotating queue with wildcard and repeat symbols; elsewhere they come straight from the
 * level's list. Once the last customer has gone, the level either ends or asks the spawner for
 * another customer through forceAttemptToSpawnCustomer.
 */
#include "app/pn_constants.h"
#include "content/customers/order_data.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/stations/customer_slot.h"

#include <algorithm>

namespace {

/// Empty for an empty list, which names no order and no skin.
std::string AnyOf(const std::vector<std::string>& ids) {
    return ids.empty() ? "" : ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
}

} // namespace

void KitchenController::SetupCustomers() {
    const auto& queue = Level().OrderQueue();
    const int lastEntry = static_cast<int>(queue.size()) - 1;
    currentOrderIndex = Level().RandomStart() ? static_cast<size_t>(Random::Range(0, lastEntry)) : 0;
    // This is a copy because SpawnCustomerFromQueue rotates it, while the level's own list must
    // keep its order.
    orderIDQueue.assign(queue.begin(), queue.end());
    // Starting from the wildcard gives a queue that opens with a repeat symbol something to
    // repeat: it draws from the wildcard listing.
    lastSpawnedCustomer = PNConstants::CUSTOMER_WILDCARD_SYMBOL;
    validRandomSkins = levelData->World()->GetUnlockedCharacterSkins();
    forceAttemptToSpawnCustomer = false;
    customersServed = 0;

    for (const auto& seat : parts.customerSlots) {
        // The power-up timers must exist before this loop runs, as the seats are hooked to them
        // directly.
        GetPowerUpTimer(DOUBLE_COINS)->PowerUpStarted.Add(seat, &CustomerSlot::EnableDoubleCoinMode);
        GetPowerUpTimer(DOUBLE_COINS)->PowerUpEnded.Add(seat, &CustomerSlot::DisableDoubleCoinMode);
        GetPowerUpTimer(INSTANT_FEVER)->PowerUpStarted.Add(seat, &CustomerSlot::EnableFeverMode);
        GetPowerUpTimer(INSTANT_FEVER)->PowerUpEnded.Add(seat, &CustomerSlot::DisableFeverMode);
    }
}

void KitchenController::CleanupCustomers() {
    customerSpawnerRoutine.Stop();
    for (const auto& seat : parts.customerSlots) {
        seat->ClearSlot();
        // The seat will not hear its timers end.
        seat->DisableDoubleCoinMode();
        seat->DisableFeverMode();
        // Timers carry over into a retry, so a hook left here would be joined by a second one at
        // the next SetupCustomers.
        for (const auto& [id, timer] : powerUpTimers) {
            timer->PowerUpStarted.RemoveAll(seat.Get());
            timer->PowerUpEnded.RemoveAll(seat.Get());
        }
    }
}

// The timer starts at zero, so the first customer comes on the first playing frame. With a fill
// time of 3 seconds, the next one comes after 3 seconds of play with a seat open. While the seats
// are full the timer is held at 3, so a freed seat waits the whole time again.
Routine KitchenController::CustomerSpawnerRoutine() {
    const float spawnTime = Level().CustomerFillTime();
    float timer = 0;
    while (true) {
        // Waiting first lets a tutorial that starts with the level stop the spawning, or catch the first customer.
        co_await WaitForEndOfFrame();
        if (!IsPlaying()) continue;
        // The request is tested first and cleared as it is read, so it works once even when
        // enableCustomerSpawning is false. One made while the level is not playing stays pending,
        // because the check above skips this line.
        if (std::exchange(forceAttemptToSpawnCustomer, false) || (enableCustomerSpawning && timer <= 0)) {
            SpawnCustomer();
            timer = spawnTime;
        } else if (enableCustomerSpawning) {
            timer = AreSeatsOpen() ? timer - Time::DeltaTime() : spawnTime;
        }
    }
}

void KitchenController::SpawnCustomer() {
    const auto& queue = Level().OrderQueue();
    if (queue.empty()) {
        Log::Error("Level {0} has no orders to seat a customer with.", Level().ID());
    } else if (KitchenServices::IsOldWorld()) {
        SpawnCustomerFromQueue();
    } else if (AreSeatsOpen()) {
        // The index keeps growing and wraps by the remainder: with 4 orders, index 5 gives entry
        // 1. It moves only when a seat is open, so a full restaurant skips no order.
        CreateCustomer(Level().RandomSelect() ? AnyOf(queue) : queue[currentOrderIndex++ % queue.size()]);
    }
}

// A queue of A, B, repeat seats A, then B, then B for good: A and B each move to the back as they
// are used, which leaves the repeat symbol in front.
void KitchenController::SpawnCustomerFromQueue() {
    if (!AreSeatsOpen()) {
        Log::Info("A spawn attempt was made while all customer slots were full");
        return;
    }
    // A repeat symbol stays at the head, so from there on the level repeats its last order.
    if (orderIDQueue.front() != PNConstants::CUSTOMER_REPEAT_SYMBOL) {
        lastSpawnedCustomer = orderIDQueue.front();
        orderIDQueue.pop_front();
        orderIDQueue.push_back(lastSpawnedCustomer);
    }
    // The symbol itself is remembered, not the order drawn for it, so repeating a wildcard draws
    // afresh each time.
    const bool wildcard = lastSpawnedCustomer == PNConstants::CUSTOMER_WILDCARD_SYMBOL;
    CreateCustomer(wildcard ? AnyOf(Level().WildcardOrderListing()) : lastSpawnedCustomer);
}

void KitchenController::CreateCustomer(const std::string& orderID) {
    const bool randomSkin = Level().RandomSkins() && !validRandomSkins.empty();
    // Callers must have checked AreSeatsOpen, which ensures that front() has a seat to return. An
    // unknown order or skin yields no customer and leaves the seat empty.
    if (const auto customer = CreateNewCustomer(orderID, randomSkin)) Seat(*GetEmptyCustomerSlots().front(), customer);
}

void KitchenController::ForceCreateCustomer(const std::string& orderID, const std::string& slotID) {
    const auto seat = std::ranges::find(parts.customerSlots, slotID, [](const auto& slot) { return slot->SlotID(); });
    if (seat == parts.customerSlots.end()) {
        Log::Info("There is no seat {0} to force a customer into.", slotID);
    } else if ((*seat)->IsFilled()) {
        Log::Info("Cannot force a customer into {0}, which is taken.", slotID);
    } else if (const auto customer = CreateNewCustomer(orderID, false)) {
        Seat(**seat, customer);
    }
}

CustomerPtr KitchenController::CreateNewCustomer(const std::string& orderID, bool randomSkin) const {
    const WorldData& world = *levelData->World();
    const auto order = world.GetOrderByID(orderID);
    if (!order) return nullptr;
    const auto skin = world.GetCustomerSkinDataByID(randomSkin ? AnyOf(validRandomSkins) : order->DefaultCustomerID());
    return skin ? std::make_shared<CustomerInstance>(order, skin, levelData->Level()) : nullptr;
}

void KitchenController::Seat(CustomerSlot& seat, const CustomerPtr& customer) {
    seat.SeatCustomer(customer);
    OnCustomerSeated(customer);
}

// Acts only when the last seat empties. Asking for a customer at once spares the player an empty
// restaurant for the rest of the fill time.
void KitchenController::HandleCustomerCleanedUp() {
    if (!AreAllSeatsEmpty()) return;
    if (HasMetAllEndConditions()) {
        HandleLevelCompleted();
    } else {
        forceAttemptToSpawnCustomer = true;
    }
}

std::vector<CustomerPtr> KitchenController::GetSeatedCustomers() const {
    std::vector<CustomerPtr> customers;
    for (const auto& seat : parts.customerSlots) {
        if (seat->IsFilled()) customers.push_back(seat->GetCustomerInstance());
    }
    return customers;
}

CustomerPtr KitchenController::GetCustomerWithTheLeastPatience() const {
    const auto customers = GetSeatedCustomers();
    // The empty case is split off because std::ranges::min needs at least one element.
    return customers.empty() ? nullptr : std::ranges::min(customers, {}, &CustomerInstance::PatiencePercent);
}

Ref<CustomerSlot> KitchenController::GetCustomerSlotFromCustomerInstance(const CustomerInstance& customer) const {
    for (const auto& seat : parts.customerSlots) {
        if (seat->GetCustomerInstance().get() == &customer) return seat;
    }
    return {};
}

std::vector<Ref<CustomerSlot>> KitchenController::GetEmptyCustomerSlots() const {
    auto seats = parts.customerSlots;
    std::erase_if(seats, [](const auto& seat) { return seat->IsFilled(); });
    return seats;
}

bool KitchenController::AreSeatsOpen() const {
    // With 3 open seats in a kitchen of 4, a third customer closes the restaurant although one
    // seat is still empty.
    return SeatedCustomerCount() < std::min(Level().OpenSeats(), static_cast<int>(parts.customerSlots.size()));
}
