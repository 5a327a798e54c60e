/*
 * Shows and changes one keyed value through a table of plain functions, its Kind. A button passes
 * one entry of that table to Change, which parses the typed amount, applies it to the typed id and
 * refreshes the readout. The three widgets differ only in the functions they give to KindOf.
 * Metrics go through helpers here, because a typed amount is signed and a metric is not.
 */
#include "debug/widgets/value_debug_widgets.h"

#include <functional>
#include <limits>

#include "debug/widgets/amount_parsing.h"
#include "engine/text/text.h"
#include "engine/ui/controls/input_field.h"
#include "progression/data_manager.h"

namespace {

/// The size of a change, which may be as large as 2^63.
uint64_t Magnitude(int64_t amount) {
    // Negating the lowest int64_t would overflow, so the subtraction is done unsigned, where
    // wrapping is defined: -5 becomes 2^64 - 5, and 0 minus that is 5.
    return amount < 0 ? uint64_t{0} - uint64_t(amount) : uint64_t(amount);
}

/// Stops at 0 and at the largest value, where the record would wrap.
void MoveMetric(DataManager& data, const std::string& id, bool up, uint64_t size) {
    // The limits come from the present value: with 4 stored, a reduction by 10 takes 4, and at 3
    // below the maximum an advance by 10 adds 3.
    const uint64_t current = data.GetMetric(id);
    if (up) {
        data.AdvanceMetric(id, std::min(size, std::numeric_limits<uint64_t>::max() - current));
    } else {
        data.ReduceMetric(id, std::min(size, current));
    }
}

void SetMetric(DataManager& data, const std::string& id, int64_t amount) {
    // A negative amount is stored as 0; the bare cast would turn -1 into the largest value.
    data.SetMetric(id, amount < 0 ? 0 : uint64_t(amount));
}

void AddToMetric(DataManager& data, const std::string& id, int64_t amount) {
    // A negative amount turns the direction round, so adding -5 takes 5 away.
    MoveMetric(data, id, amount >= 0, Magnitude(amount));
}

void TakeFromMetric(DataManager& data, const std::string& id, int64_t amount) {
    // The mirror of AddToMetric: removing -5 adds 5.
    MoveMetric(data, id, amount < 0, Magnitude(amount));
}

/// A kind from the data manager's operations on one sort of value, or functions of the same form.
template <auto set, auto add, auto remove, auto count>
ValueDebugWidget::Kind KindOf() {
    // The operations are template arguments, so the lambdas capture nothing and convert to the
    // plain function pointers that Kind holds. std::invoke calls member functions of the data
    // manager and free functions such as SetMetric alike.
    return {.set = [](DataManager& data, const std::string& id, int64_t amount) { std::invoke(set, data, id, amount); },
            .add = [](DataManager& data, const std::string& id, int64_t amount) { std::invoke(add, data, id, amount); },
            .remove = [](DataManager& data, const std::string& id,
                         int64_t amount) { std::invoke(remove, data, id, amount); },
            .current =
                [](const DataManager& data, const std::string& id) {
                    return Format(ValueDebugWidget::CURRENT_AMOUNT_FORMATTER, std::invoke(count, data, id));
                }};
}

} // namespace

void ValueDebugWidget::StartStep() {
    parts.valueIDSelector->OnValueChanged.Add(this, &ValueDebugWidget::HandleIDUpdate);
    UpdateTotalDisplay();
}

void ValueDebugWidget::UpdateTotalDisplay() {
    parts.currentAmountCountDisplay->SetText(kind.current(Data(), parts.valueIDSelector->GetText()));
}

void ValueDebugWidget::Change(Kind::Change change) {
    // This tests whether parsing succeeded, not the number, so a typed 0 is applied too. The
    // readout is refreshed either way.
    if (const auto amount = ParseAmount(parts.amountInput->GetText())) {
        change(Data(), parts.valueIDSelector->GetText(), *amount);
    }
    UpdateTotalDisplay();
}

InventoryDebugWidget::InventoryDebugWidget(Parts parts)
    : ValueDebugWidget(std::move(parts),
                       KindOf<&DataManager::SetInventoryItemCount, &DataManager::AddInventoryItems,
                              &DataManager::RemoveInventoryItem, &DataManager::GetInventoryItemCount>()) {}

MetricDebugWidget::MetricDebugWidget(Parts parts)
    : ValueDebugWidget(std::move(parts), KindOf<SetMetric, AddToMetric, TakeFromMetric, &DataManager::GetMetric>()) {}

TimestampDebugWidget::TimestampDebugWidget(Parts parts)
    : ValueDebugWidget(std::move(parts), KindOf<&DataManager::SetTimeStamp, &DataManager::IncreaseTimeStamp,
                                                &DataManager::DecreaseTimeStamp, &DataManager::GetTimeStamp>()) {}
