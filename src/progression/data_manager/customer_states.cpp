/*
 * Answers questions about customer states held in content. Patience states are found by the range
 * that contains a value, while gameplay states form an ordered list in which position decides what
 * comes next. The overloads taking a customer read its current patience or state and pass it to
 * the general lookup.
 */
#include "progression/data_manager.h"

#include "content/customers/customer_state.h"
#include "framework/util/list_utils.h"
#include "kitchen/customers/customer_instance.h"
#include "progression/loading/game_content.h"

using namespace Corvane;

float DataManager::FoodDeliveryPatienceRestoration() const {
    return content->foodDeliveryPatienceRestoration;
}

// Returns the first state whose range holds the value, so ranges should not overlap if the result
// is to be independent of map order. Null means that no range fits.
std::shared_ptr<CustomerPatienceState> DataManager::GetCustomerPatienceStateByFloat(float patience) const {
    for (const auto& [id, state] : content->customerPatienceStates) {
        if (state->Patience().IsInRange(patience)) return state;
    }
    return nullptr;
}

std::shared_ptr<CustomerPatienceState> DataManager::GetCustomerPatienceStateByCustomerInstance(
    const CustomerInstance& customer) const {
    return GetCustomerPatienceStateByFloat(customer.PatiencePercent());
}

const DataManager::List<CustomerGameplayState>& DataManager::GetOrderedCustomerGameplayState() const {
    return content->customerGameplayStates;
}

std::shared_ptr<CustomerGameplayState> DataManager::GetFirstGameplayState() const {
    return ListUtils::First(content->customerGameplayStates);
}

// With states A, B and C, A leads to B and C leads to null. A state not in the list, including
// null, starts again at the first one.
std::shared_ptr<CustomerGameplayState> DataManager::GetNextStateFromGameplayState(
    const std::shared_ptr<CustomerGameplayState>& state) const {
    const auto& states = content->customerGameplayStates;
    const auto current = std::ranges::find(states, state);
    if (current == states.end()) return GetFirstGameplayState();
    return current + 1 == states.end() ? nullptr : *(current + 1);
}

std::shared_ptr<CustomerGameplayState> DataManager::GetNextStateFromCustomerInstance(
    const CustomerInstance& customer) const {
    return GetNextStateFromGameplayState(customer.CurrentCustomerGameplayState());
}

// Because an unlisted state leads to the first one, it counts as having more states while the list
// has entries.
bool DataManager::HasMoreStates(const std::shared_ptr<CustomerGameplayState>& state) const {
    return GetNextStateFromGameplayState(state) != nullptr;
}

bool DataManager::HasMoreStates(const CustomerInstance& customer) const {
    return HasMoreStates(customer.CurrentCustomerGameplayState());
}
