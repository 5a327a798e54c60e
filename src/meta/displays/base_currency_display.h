#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class CurrencyDataObject;

/// Follows the player's balance of one currency, for the `AbstractCurrencyListener`s that show it.
class BaseCurrencyDisplay : public Component {
public:
    explicit BaseCurrencyDisplay(std::string currencyID = {}) : currencyID(std::move(currencyID)) {}

    /// Lets go of the currency that it followed before.
    void InitializeCurrencyDisplay(const std::string& id);
    /// Null until a currency is bound.
    const std::shared_ptr<CurrencyDataObject>& DisplayCurrency() const { return displayCurrency; }

    void CreateStep() override;

    Event<const std::shared_ptr<CurrencyDataObject>&> OnDisplayCurrencyUpdate;
    /// Carries the new balance and the old one.
    Event<int64_t, int64_t> OnCurrencyAmountChange;

private:
    void HandleCurrencyUpdate(int64_t newAmount, int64_t oldAmount) { OnCurrencyAmountChange(newAmount, oldAmount); }

    std::string currencyID;
    std::shared_ptr<CurrencyDataObject> displayCurrency;
};
