/*
 * Writes a payment and a tip into translated patterns, using the language's number symbols, and
 * then starts the animation that shows them.
 */
#include "kitchen/views/currency_text_fx_controller.h"

#include "content/core/translation.h"
#include "engine/core/format.h"
#include "framework/widgets/displays.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

namespace {

// The animator handed to the constructor has to know a trigger of this name.
constexpr auto PLAY_CURRENCY_EARNED_ANIMATION_TRIGGER = "Open";
constexpr auto CURRENCY_FORMATTER_LOCKEY = "PlayerMessage_61";
constexpr auto TIP_FORMATTER_LOCKEY = "PlayerMessage_50";

} // namespace

CurrencyTextFXController::CurrencyTextFXController(Ref<Corvane::AnimatorDriver> fxController,
                                                   Ref<TextDisplay> currencyEarnedText, Ref<TextDisplay> tipEarnedText)
    : fxController(std::move(fxController)),
      currencyEarnedText(std::move(currencyEarnedText)),
      tipEarnedText(std::move(tipEarnedText)) {}

void CurrencyTextFXController::PlayCurrencyEarnedAnimation(int64_t currency, int64_t tip) {
    const DataManager& data = KitchenServices::Data();
    // Both texts are set before the trigger, so the animation opens with the new amounts and not
    // with those of an earlier payment.
    currencyEarnedText->SetText(
        FormatIn(LanguageNumberSymbols(), data.GetTranslation(CURRENCY_FORMATTER_LOCKEY), currency));
    // A tip of 0 is written like any other amount.
    tipEarnedText->SetText(FormatIn(LanguageNumberSymbols(), data.GetTranslation(TIP_FORMATTER_LOCKEY), tip));
    fxController->Trigger(PLAY_CURRENCY_EARNED_ANIMATION_TRIGGER);
}
