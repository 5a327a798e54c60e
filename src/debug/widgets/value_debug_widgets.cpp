#include "debug/widgets/value_debug_widgets.h"

#include <limits>

#include "debug/widgets/amount_parsing.h"
#include "engine/text/text.h"
#include "engine/ui/controls/input_field.h"
#include "progression/data_manager.h"

namespace {

/// The size of a change, which may be as large as 2^63.
uint64_t Magnitude(int64_t amount) {
    return amount < 0 ? uint64_t{0} - uint64_t(amount) : uint64_t(amount);
}

/// Stops at 0 and at the largest value, where the record would wrap.
void MoveMetric(const std::string& id, bool up, uint64_t size) {
    DataManager& data = *Corvane::ServiceLocator::Get<DataManager>();
    const uint64_t current = data.GetMetric(id);
    if (up) {
        data.AdvanceMetric(id, std::min(size, std::numeric_limits<uint64_t>::max() - current));
    } else {
        data.ReduceMetric(id, std::min(size, current));
    }
}

} // namespace

void ValueDebugWidget::StartStep() {
    parts.valueIDSelector->OnValueChanged.Add(this, &ValueDebugWidget::HandleIDUpdate);
    UpdateTotalDisplay();
}

void ValueDebugWidget::UpdateTotalDisplay() {
    parts.currentAmountCountDisplay->SetText(CurrentAmount(parts.valueIDSelector->GetText()));
}

void ValueDebugWidget::Change(void (ValueDebugWidget::*change)(const std::string&, int64_t)) {
    if (const auto amount = ParseAmount(parts.amountInput->GetText())) {
        (this->*change)(parts.valueIDSelector->GetText(), *amount);
    }
    UpdateTotalDisplay();
}

void InventoryDebugWidget::SetAmount(const std::string& id, int64_t amount) {
    Data().SetInventoryItemCount(id, amount);
}

void InventoryDebugWidget::AddAmount(const std::string& id, int64_t amount) {
    Data().AddInventoryItems(id, amount);
}

void InventoryDebugWidget::RemoveAmount(const std::string& id, int64_t amount) {
    Data().RemoveInventoryItem(id, amount);
}

std::string InventoryDebugWidget::CurrentAmount(const std::string& id) const {
    return Format(CURRENT_AMOUNT_FORMATTER, Data().GetInventoryItemCount(id));
}

void MetricDebugWidget::SetAmount(const std::string& id, int64_t amount) {
    Data().SetMetric(id, amount < 0 ? 0 : uint64_t(amount));
}

void MetricDebugWidget::AddAmount(const std::string& id, int64_t amount) {
    MoveMetric(id, amount >= 0, Magnitude(amount));
}

void MetricDebugWidget::RemoveAmount(const std::string& id, int64_t amount) {
    MoveMetric(id, amount < 0, Magnitude(amount));
}

std::string MetricDebugWidget::CurrentAmount(const std::string& id) const {
    return Format(CURRENT_AMOUNT_FORMATTER, Data().GetMetric(id));
}

void TimestampDebugWidget::SetAmount(const std::string& id, int64_t amount) {
    Data().SetTimeStamp(id, amount);
}

void TimestampDebugWidget::AddAmount(const std::string& id, int64_t amount) {
    Data().IncreaseTimeStamp(id, amount);
}

void TimestampDebugWidget::RemoveAmount(const std::string& id, int64_t amount) {
    Data().DecreaseTimeStamp(id, amount);
}

std::string TimestampDebugWidget::CurrentAmount(const std::string& id) const {
    return Format(CURRENT_AMOUNT_FORMATTER, Data().GetTimeStamp(id));
}
