/*
 * Shows the balance of the chosen currency and changes it by a typed amount. The three buttons
 * differ only in the DataManager method that they pass to Change, which parses, applies and then
 * refreshes the display.
 */
#include "debug/widgets/currency_debug_widget.h"

#include "debug/widgets/amount_parsing.h"
#include "engine/text/text.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "progression/data_manager.h"

void CurrencyDebugWidget::StartStep() {
    // The choice is read before the options are replaced and put back afterwards. A negative
    // index, meaning no choice, becomes 0, the first currency.
    const int chosen = parts.currencySelector->Value();
    parts.currencySelector->SetOptions(Data().GetAllCurrencyIDs());
    parts.currencySelector->SetValueWithoutNotify(chosen < 0 ? 0 : chosen);
    parts.currencySelector->OnValueChanged.Add(this, &CurrencyDebugWidget::HandleCurrencyUpdate);
    UpdateCurrentValue();
}

void CurrencyDebugWidget::HandleCurrencyUpdate(int) {
    parts.amountInput->SetText({});
    UpdateCurrentValue();
}

void CurrencyDebugWidget::HandleSetButton() {
    Change(&DataManager::SetCurrency);
}

void CurrencyDebugWidget::HandleAddButton() {
    Change(&DataManager::AddCurrency);
}

void CurrencyDebugWidget::HandleRemoveButton() {
    Change(&DataManager::RemoveCurrency);
}

void CurrencyDebugWidget::Change(void (DataManager::*change)(const std::string&, int64_t)) {
    const std::string currencyID = parts.currencySelector->SelectedOption();
    // This tests whether a number was parsed, not its value, so a typed 0 still goes through and
    // can set a balance to 0.
    if (const auto amount = ParseAmount(parts.amountInput->GetText()); amount && !currencyID.empty()) {
        (Data().*change)(currencyID, *amount);
    }
    UpdateCurrentValue();
}

void CurrencyDebugWidget::UpdateCurrentValue() {
    const std::string currencyID = parts.currencySelector->SelectedOption();
    const int64_t balance = currencyID.empty() ? 0 : Data().GetCurrencyValue(currencyID);
    parts.currentInventoryCountDisplay->SetText(Format(CURRENT_AMOUNT_FORMATTER, balance));
}
