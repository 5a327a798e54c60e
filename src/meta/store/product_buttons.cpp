/*
 * Fills the store's three kinds of product button with the picture, payouts and price of a
 * product. In each class CanDisplay states what DisplayContents relies on, so contents may be
 * displayed only for a product that has passed it. The bundle button also keeps state between
 * products: a growing set of payout displays, and a subscription to the clock's tick while a
 * featured bundle counts down.
 */
#include "meta/store/product_buttons.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/streaming/resource_manager.h"
#include "content/store/featured_product_data.h"
#include "content/store/premium_product_data.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/effects/particle_effects.h"
#include "meta/displays/ui_currency_display.h"
#include "meta/store/payout_display.h"
#include "progression/clock/time_manager.h"

using namespace Corvane;

namespace {

using ProductType = AbstractPremiumProductData::ProductType;

// A real-money product brings its own formatted price. Anything else must be a
// GameCurrencyProductData, since the cast by reference throws for another class.
std::string PriceOf(const AbstractPremiumProductData& product) {
    if (const auto* forMoney = dynamic_cast<const RealMoneyProductData*>(&product)) return forMoney->FormattedPrice();
    return PNUtils::CreateCostString(dynamic_cast<const GameCurrencyProductData&>(product).Cost());
}

// A product without an icon gives a null sprite, which clears the picture of the product shown
// before.
SpritePtr PictureOf(const AbstractPremiumProductData& product) {
    if (product.Icon().empty()) return nullptr;
    return ServiceLocator::Get<ResourceManager>()->GetSprite(ResourceManager::GEM_SPRITE_KEY, product.Icon());
}

// Shows the first currency payout and no further ones. The list must not be empty, which
// CanDisplay checks for both buttons that use this.
void DisplayCurrencyPayout(const AbstractPremiumProductData& product, UICurrencyDisplay& display, Text& text) {
    const auto payout = product.GetCurrencyPayouts().front();
    display.DisplayCurrencyAmount({payout->ID(), payout->Amount()});
    // Reads the label back and wraps what it says, so the amount must be written anew before each
    // call; otherwise the format would be applied on top of itself.
    text.SetText(Format(PNConstants::POSITIVE_CHANGE_FORMATTER, text.GetText()));
}

} // namespace

BundleProductButton::BundleProductButton(SharedParts shared, Parts parts)
    : AbstractPremiumProductButton(std::move(shared)), parts(std::move(parts)) {}

// Item payouts are not required: a bundle of currency alone leaves the row of items empty.
bool BundleProductButton::CanDisplay(const AbstractPremiumProductData& product) const {
    return !product.GetCurrencyPayouts().empty();
}

void BundleProductButton::DisplayContents(const AbstractPremiumProductData& product) {
    parts.picture->SetSprite(PictureOf(product));
    DisplayItemPayouts(product);
    DisplayCurrencyPayout(product, *parts.currencyDisplay, *parts.currencyText);
    parts.costDisplay->SetText(PriceOf(product));
    DisplayAvailability(product);
}

// The displays are kept and reused, and their number never shrinks. After a product with three
// items, one with a single item fills the first display and switches the other two off.
void BundleProductButton::DisplayItemPayouts(const AbstractPremiumProductData& product) {
    const auto payouts = product.GetItemPayouts();
    while (productDisplays.size() < payouts.size()) {
        productDisplays.push_back(parts.payoutTemplate.Instantiate(parts.productDisplayArea));
    }
    for (size_t i = 0; i < productDisplays.size(); ++i) {
        productDisplays[i]->Object().SetActive(i < payouts.size());
        if (i < payouts.size()) productDisplays[i]->DisplayPayout(*payouts[i]);
    }
}

void BundleProductButton::DisplayAvailability(const AbstractPremiumProductData& product) {
    Event<float>& tick = ServiceLocator::Get<TimeManager>()->UpdateTick;
    // Comes before the early returns, so that a button given another product neither keeps an old
    // countdown nor subscribes twice.
    tick.RemoveAll(this);
    if (parts.featuredLook) parts.featuredLook->SetActive(product.IsFeaturedProduct());
    if (!product.IsFeaturedProduct()) return;
    // Without a timer label there is no subscription either, which is why UpdateTimer can use the
    // label unchecked.
    if (!parts.availabilityTimer) return Log::Info(AVAILABILITY_WARNING_FORMATTER, product.ID());
    // Writes the time now, so the label does not show old text until the next tick.
    UpdateTimer();
    tick.Add(this, &BundleProductButton::UpdateTimer);
}

// Asks for the product afresh on each tick, so ProductData() must already be set when
// DisplayContents runs. A time that has run out is held at zero: -5 seconds shows as 0.
void BundleProductButton::UpdateTimer() {
    const int64_t seconds = ProductData()->FeaturedProductData()->RemainingTimeAvailable();
    parts.availabilityTimer->SetText(PNUtils::CreateTimerString(static_cast<double>(std::max<int64_t>(seconds, 0))));
}

GemProductButton::GemProductButton(SharedParts shared, Parts parts)
    : AbstractPremiumProductButton(std::move(shared)), parts(std::move(parts)) {}

bool GemProductButton::CanDisplay(const AbstractPremiumProductData& product) const {
    return !product.GetCurrencyPayouts().empty();
}

void GemProductButton::DisplayContents(const AbstractPremiumProductData& product) {
    parts.gemImage->SetSprite(PictureOf(product));
    DisplayCurrencyPayout(product, *parts.currencyDisplay, *parts.currencyText);
    parts.costDisplay->SetText(PriceOf(product));
}

ItemProductButton::ItemProductButton(SharedParts shared, Parts parts)
    : AbstractPremiumProductButton(std::move(shared)), parts(std::move(parts)) {}

// Both halves guard DisplayContents: the type goes with its cast to GameCurrencyProductData, and
// the payout check with its use of the first item.
bool ItemProductButton::CanDisplay(const AbstractPremiumProductData& product) const {
    return product.Type() == ProductType::GameCurrency && !product.GetItemPayouts().empty();
}

void ItemProductButton::DisplayContents(const AbstractPremiumProductData& product) {
    parts.productDisplay->DisplayPayout(*product.GetItemPayouts().front());
    parts.costDisplay->DisplayCurrencyAmount(dynamic_cast<const GameCurrencyProductData&>(product).Cost());
}

void ItemProductButton::HandlePurchaseSuccessful() {
    AbstractPremiumProductButton::HandlePurchaseSuccessful();
    // Comes on top of the shared handling of a purchase, and is left out if the button was built
    // without an effect.
    if (parts.purchaseCelebration) parts.purchaseCelebration->Play();
}
