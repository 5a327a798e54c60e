/*
 * Shows a currency's sprites with an amount, which is either the player's balance or a number
 * given by the caller. The base class binds the currency and formats the text, and
 * `UICurrencyDisplay` writes the results to its text and images. Binding always comes before a
 * custom amount, because it writes the balance itself.
 */
#include "meta/displays/ui_currency_display.h"

#include "app/pn_constants.h"
#include "app/streaming/sprite_resource.h"
#include "content/core/currency_data_object.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// A missing image is allowed. A null sprite switches the image's object off, so no empty picture
// is left standing.
void ShowOrHide(const Ref<Image>& image, SpritePtr sprite) {
    if (!image) return;
    // The sprite is tested before the next line moves it away.
    image->Object().SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

} // namespace

void AbstractCurrencyDisplay::InitializeCurrencyDisplay(std::shared_ptr<CurrencyDataObject> currency) {
    const auto data = ServiceLocator::Get<DataManager>();
    const DataManager::CountListener listener{this, &AbstractCurrencyDisplay::HandleCurrencyUpdate};
    // The listener is registered under the old currency's id, so it must go before
    // `displayCurrency` is replaced.
    if (displayCurrency && options.listenForChanges)
        data->RemoveCurrencyUpdateListener(displayCurrency->ID(), listener);

    displayCurrency = std::move(currency);
    // Null unbinds: the sprites are cleared, but the text keeps its last value until someone sets
    // it.
    if (!displayCurrency) {
        SetSprites(nullptr, nullptr);
        return;
    }
    const auto& backing = displayCurrency->CurrencyBackingSpriteAddress();
    SetSprites(SpriteResource(displayCurrency->CurrencySpriteAddress()),
               backing ? SpriteResource(*backing).Get() : nullptr);
    DisplayCurrencyValue(data->GetCurrencyValue(displayCurrency->ID()));
    if (options.listenForChanges) data->AddCurrencyUpdateListener(displayCurrency->ID(), listener);
}

void AbstractCurrencyDisplay::DisplayCurrencyValue(int64_t value) {
    // The icon needs the option, a bound currency and an inline icon of that currency; otherwise
    // the number stands alone.
    const bool withIcon = options.appendCurrencyIcon && displayCurrency && displayCurrency->HasInlineIcon();
    const std::string icon = withIcon ? Format(PNConstants::TEXT_INLINE_SPRITE, displayCurrency->InlineIcon()) : "";
    SetCurrencyText(icon + TranslateNumber(value, PNConstants::CURRENCY_FORMATTER));
}

void AbstractCurrencyDisplay::HandleCurrencyUpdate(int64_t newAmount, int64_t /*oldAmount*/) {
    SetCurrencyText(TranslateNumber(newAmount, PNConstants::CURRENCY_FORMATTER));
}

UICurrencyDisplay::UICurrencyDisplay(Ref<Text> currencyDisplay, CurrencyLabelOptions options, Ref<Image> currencyImage,
                                     Ref<Image> currencyBackingImage)
    : AbstractCurrencyDisplay(options),
      currencyDisplay(std::move(currencyDisplay)),
      currencyImage(std::move(currencyImage)),
      currencyBackingImage(std::move(currencyBackingImage)) {}

void UICurrencyDisplay::DisplayCurrencyAmount(const CurrencyAmount& amount) {
    InitializeCurrencyDisplay(ServiceLocator::Get<DataManager>()->GetCurrencyData(amount.CurrencyID()));
    // Replaces the balance that the binding has just written with the amount asked for.
    DisplayCurrencyValue(amount.Amount());
}

void UICurrencyDisplay::DisplayOther(SpritePtr picture, int64_t count) {
    // Unbinding hides the images and rules out an inline icon, so it has to come before the
    // picture and the count are set.
    InitializeCurrencyDisplay(nullptr);
    SetSprites(std::move(picture), nullptr);
    DisplayCurrencyValue(count);
}

void UICurrencyDisplay::SetCurrencyText(std::string text) {
    currencyDisplay->SetText(std::move(text));
}

void UICurrencyDisplay::SetSprites(SpritePtr main, SpritePtr background) {
    ShowOrHide(currencyImage, std::move(main));
    ShowOrHide(currencyBackingImage, std::move(background));
}
