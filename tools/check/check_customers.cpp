/*
 * Checks the customer data for gaps in the patience bands and for gameplay states that could not
 * work together. Records are turned into the game's own types first, so ranges and orders are
 * judged as those types read them.
 */
#include <algorithm>

#include "check/checks.h"
#include "content/customers/customer_state.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

// Sorts the bands by their lower end and sweeps upwards from 0. With 0 to 0.3 and 0.5 to 1, the
// second band starts at 0.5 while only 0.3 is covered, which is reported.
void CheckPatienceBands(const Place& place, const KeyedRecord& customers) {
    std::vector<FloatRange> bands;
    place.ForEachRecord(customers, "patienceStates", [&](const Place&, const KeyedRecord& record) {
        bands.push_back(CreateSerializedObject<CustomerPatienceState>(record).Patience());
    });
    std::ranges::sort(bands, {}, &FloatRange::Minimum);
    // An empty band at 1 closes the sweep, so bands that stop at 0.8 are reported as well.
    bands.emplace_back(1, 1);
    float covered = 0;
    for (const FloatRange& band : bands) {
        place.Expect(band.Minimum() <= covered, "no patience band covers {0} to {1}", covered, band.Minimum());
        // The maximum matters when a band lies inside an earlier one: after 0 to 0.6, a band 0.2
        // to 0.4 must not pull the reach back.
        covered = std::max(covered, band.Maximum());
    }
}

void CheckGameplayStates(const Place& place, const KeyedRecord& customers) {
    OrderedSet<int> orders;
    place.ForEachRecord(customers, "gameplayStates", [&](const Place& statePlace, const KeyedRecord& record) {
        const int order = CreateSerializedObject<CustomerGameplayState>(record).ExecutionOrder();
        statePlace.Expect(orders.insert(order).second, "shares its \"executionOrder\" with another state");
    });
    const auto& states = ServiceLocator::Get<DataManager>()->GetOrderedCustomerGameplayState();
    // An empty list fails here too, so back() below has a state to give.
    if (!place.Expect(std::ranges::any_of(states, &CustomerGameplayState::CanRecieveOrder), "no state can be served"))
        return;
    const CustomerGameplayState& last = *states.back();
    place.Within(last.ID()).Expect(!last.AutoAdvance() && !last.CanDepletePatience(),
                                   "is the last state, which may neither advance by itself nor use up patience");
}

} // namespace

void CheckCustomers(Findings& findings) {
    CheckFile(findings, "data/customers.json", [](const Place& place, const KeyedRecord& customers) {
        CheckPatienceBands(place, customers);
        CheckGameplayStates(place, customers);
    });
}
