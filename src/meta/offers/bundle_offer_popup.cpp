/*
 * Leaves the bundle offer for the premium store, which opens from the callback given to
 * ClosePopup.
 */
#include "meta/offers/bundle_offer_popup.h"

#include "framework/popups/popup_manager.h"
#include "meta/store/premium_store_popup.h"

using namespace Corvane;

void BundleOfferPopup::OpenPremiumStore() {
    ClosePopup({this, [] { ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(PremiumStorePopupTemplate()); }});
}
