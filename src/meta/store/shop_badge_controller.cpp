/*
 * Maps badge IDs to the badge objects of one product button, and switches a badge on in place of
 * the value multiplier.
 */
#include "meta/store/shop_badge_controller.h"

#include "content/core/translation.h"
#include "engine/core/log.h"
#include "engine/text/text.h"

ShopBadgeController::ShopBadgeController(Parts newParts) : parts(std::move(newParts)) {
    badgeDictionary[MOST_POPULAR] = parts.mostPopularBadge;
    badgeDictionary[BEST_DEAL] = parts.bestDealBadge;
    badgeDictionary[MIN_BUY] = parts.minBuyBadge;
}

void ShopBadgeController::DisplayBadge(const std::string& badgeID) {
    const Ref<SceneObject> badge = ValueOr(badgeDictionary, badgeID);
    // An unknown ID is logged and changes nothing, so the multiplier stays visible.
    if (!badge) return Log::Error("There is no shop badge {0}.", badgeID);
    if (parts.valueMultiplierBadge) parts.valueMultiplierBadge->SetActive(false);
    // A badge cannot be seen while the object that holds it is inactive.
    Object().SetActive(true);
    badge->SetActive(true);
}

void ShopBadgeController::SetValueMultiplier(int64_t value) {
    // Cards built without a multiplier ignore the value.
    if (parts.valueMultiplierText) {
        parts.valueMultiplierText->SetText(Format(Translate(VALUE_MULTIPLIER_LOC_KEY), value));
    }
}
