/*
 * Turns a payout into a picture and an amount. The first `DisplayPayout` finds the sprite by ID
 * and hands it to the second, which sets the image and writes the amount to each label.
 */
#include "meta/store/payout_display.h"

#include "app/pn_constants.h"
#include "app/streaming/sprite_resource.h"
#include "content/core/currency_data_object.h"
#include "content/power_ups/power_up_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "progression/data_manager.h"

namespace {

ResourceAddress PictureOf(const std::string& id) {
    const auto data = Corvane::ServiceLocator::Get<DataManager>();
    if (data->IsCurrency(id)) return data->GetCurrencyData(id)->RewardIcon();
    // Reached only for IDs that are not currencies. An ID that is no power-up either falls through
    // to the present icon.
    if (const auto powerUp = ValueOr(data->PowerUps(), id)) return powerUp->GlowIconResourceAddress();
    return PNConstants::PRESENT_ICON_RESOURCE;
}

} // namespace

void PayoutDisplay::DisplayPayout(const PayoutData& payout) {
    DisplayPayout(SpriteResource(PictureOf(payout.ID())), payout.Amount());
}

void PayoutDisplay::DisplayPayout(SpritePtr payoutSprite, int64_t amount) {
    image->SetSprite(std::move(payoutSprite));
    // An amount of 3 reads x3.
    for (const auto& text : amounts) text->SetText(Format(AMOUNT_FORMATTER, amount));
}
