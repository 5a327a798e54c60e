#pragma once

#include "debug/debug_widget.h"

class Dropdown;
class InputField;
class Text;

/// Reads and changes the balance of a currency chosen from a list of them all.
class CurrencyDebugWidget : public DebugWidget {
public:
    static constexpr auto CURRENT_AMOUNT_FORMATTER = "Current Amount: {0:0.}";

    struct Parts {
        Ref<Dropdown> currencySelector;
        Ref<InputField> amountInput;
        Ref<Text> currentInventoryCountDisplay;
    };

    explicit CurrencyDebugWidget(Parts parts) : parts(std::move(parts)) {}

    void StartStep() override;

    void HandleCurrencyUpdate(int index);
    // A typed amount that does not parse is logged and changes nothing.
    void HandleSetButton();
    void HandleAddButton();
    void HandleRemoveButton();

private:
    void Change(void (DataManager::*change)(const std::string&, int64_t));
    void UpdateCurrentValue();

    Parts parts;
};
