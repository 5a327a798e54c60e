/*
 * Gathers the templates that the popup layer hands to its `PopupManager` when it builds it. The
 * ids are not repeated here, so renaming a template changes the id that callers have to pass.
 */
#include "app/popups/default_popups.h"

#include "app/popups/generic_popup.h"
#include "map/replays/replay_popups.h"
#include "map/worlds/world_unlocked_popup.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "meta/offers/bundle_offer_popup.h"
#include "meta/offers/get_more_lives_popup.h"
#include "meta/offers/shop_offer_popup.h"
#include "meta/settings/rating_popup.h"
#include "meta/store/premium_store_popup.h"
#include "meta/watch_and_earn/watch_and_earn_popup.h"

// The templates have different popup types and are all held as templates of the base, `Popup`.
std::vector<Template<Corvane::Popup>> DefaultPopups() {
    return {
        GenericPopupTemplate(),       GiftBoxPopupTemplate(),
        WorldUnlockedPopupTemplate(), PurchaseMoreReplaysPopupTemplate(),
        PremiumStorePopupTemplate(),  ShopOfferPopupTemplate(),
        BundleOfferPopupTemplate(),   GetMoreLivesPopupTemplate(),
        RatingPopupTemplate(),        WatchAndEarnPopupTemplate(),
    };
}
