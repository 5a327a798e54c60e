/*
 * Binds to a currency by id, passes it to the listeners of its events, and moves its balance
 * subscription along when the currency changes.
 */
#include "meta/displays/base_currency_display.h"

#include "content/core/currency_data_object.h"
#include "progression/data_manager.h"

using namespace Corvane;

// A currency bound before this step is kept over the id from the constructor.
void BaseCurrencyDisplay::CreateStep() {
    if (!displayCurrency && !currencyID.empty()) InitializeCurrencyDisplay(currencyID);
}

void BaseCurrencyDisplay::InitializeCurrencyDisplay(const std::string& id) {
    const auto data = ServiceLocator::Get<DataManager>();
    const DataManager::CountListener listener{this, &BaseCurrencyDisplay::HandleCurrencyUpdate};
    // The old id is needed here, so this comes before `displayCurrency` is replaced.
    if (displayCurrency) data->RemoveCurrencyUpdateListener(displayCurrency->ID(), listener);

    displayCurrency = data->GetCurrencyData(id);
    if (!displayCurrency) return;
    data->AddCurrencyUpdateListener(displayCurrency->ID(), listener);
    OnDisplayCurrencyUpdate(displayCurrency);
}
