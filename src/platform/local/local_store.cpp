/*
 * Keeps prices as ready-made dollar texts and settles a purchase by the player's answer on a
 * confirmation screen.
 */
#include "platform/local/local_store.h"

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "platform/platform_screens.h"

void LocalStore::AddProduct(const std::string& productID, double usdPrice) {
    prices[productID] = Format("${0:n2}", usdPrice);
}

void LocalStore::Purchase(const std::string& productID, const std::string& title, Callback<bool> onResult) {
    const Callback<bool> answer(this, [this, onResult](bool bought) {
        // Cleared before the caller hears the answer, so that its handler can start another
        // purchase.
        asking = false;
        onResult(bought);
    });
    Engine::Post({this, [=, this] {
                      const auto screens = Platform::Get().screens;
                      // A second purchase fails while the first is still being asked.
                      if (asking || !screens || !prices.contains(productID)) return onResult(false);
                      asking = true;
                      screens->ConfirmPurchase(title, LocalizedPrice(productID), answer);
                  }});
}
