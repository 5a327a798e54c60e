/*
 * Turns the events of a `BaseCurrencyDisplay` into visuals: an animation trigger, a rolling number
 * or a pair of sprites. The base class subscribes at start and calls two virtual hooks, one for a
 * newly bound currency and one for a changed balance. Subclasses override the hooks they need, and
 * the others stay empty. The sprite classes add a further hook, so that choosing the sprites is
 * shared and just the target differs.
 */
#include "meta/displays/currency_listeners.h"

#include "app/streaming/sprite_resource.h"
#include "content/core/currency_data_object.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "meta/displays/long_roll_counter_display.h"
#include "progression/data_manager.h"

using namespace Corvane;

AbstractCurrencyListener::AbstractCurrencyListener(Ref<BaseCurrencyDisplay> baseCurrencyDisplay)
    : baseCurrencyDisplay(std::move(baseCurrencyDisplay)) {}

void AbstractCurrencyListener::StartStep() {
    // `Refresh` ignores the event's argument and asks the display, which has stored the new
    // currency before it raises the event.
    baseCurrencyDisplay->OnDisplayCurrencyUpdate.Add(this, &AbstractCurrencyListener::Refresh);
    baseCurrencyDisplay->OnCurrencyAmountChange.Add(this, &AbstractCurrencyListener::HandleCurrencyUpdate);
    // A currency bound before this step raised its event too early to be heard here, so it is
    // picked up by hand.
    Refresh();
}

void AbstractCurrencyListener::Refresh() {
    if (const auto& currency = baseCurrencyDisplay->DisplayCurrency()) InitializeCurrencyListener(*currency);
}

AnimatedCurrencyEffect::AnimatedCurrencyEffect(Ref<BaseCurrencyDisplay> display, Ref<AnimatorDriver> updateAnimation,
                                               std::string currencyEffectTrigger, PlayConditions playConditions)
    : AbstractCurrencyListener(std::move(display)),
      updateAnimation(std::move(updateAnimation)),
      currencyEffectTrigger(std::move(currencyEffectTrigger)),
      playConditions(playConditions) {}

// Compares the direction of the change with the condition by equality. A fall from 100 to 80 gives
// `Decreasing`, which plays for `Decreasing` and `Always` but not for `Increasing`. `None` matches
// neither direction, so it never plays.
void AnimatedCurrencyEffect::HandleCurrencyUpdate(int64_t newAmount, int64_t oldAmount) {
    // Checked before the amounts, so an empty trigger is logged on every update, even one that
    // would not play.
    if (currencyEffectTrigger.empty()) {
        Log::Error("Cannot have empty trigger on animated currency display on: {0}", Object().Name());
        return;
    }
    if (newAmount == oldAmount) return;
    const PlayConditions change = newAmount > oldAmount ? PlayConditions::Increasing : PlayConditions::Decreasing;
    if (playConditions == change || playConditions == PlayConditions::Always) {
        updateAnimation->Trigger(currencyEffectTrigger);
    }
}

CurrencyCounter::CurrencyCounter(Ref<BaseCurrencyDisplay> display, Ref<LongRollCounterDisplay> currencyAmountDisplay,
                                 float singleUpdateRollTime)
    : AbstractCurrencyListener(std::move(display)),
      currencyAmountDisplay(std::move(currencyAmountDisplay)),
      singleUpdateRollTime(singleUpdateRollTime) {}

// Sets the number at once and ends a running roll. `UpdateCurrencyDisplay` is the one that rolls.
void CurrencyCounter::DisplayCurrencyValue(int64_t value) {
    currencyAmountDisplay->ForceUpdateDisplayAmount(value);
}

void CurrencyCounter::UpdateCurrencyDisplay(int64_t target) {
    currencyAmountDisplay->UpdateCurrencyDisplay(target, singleUpdateRollTime);
}

// Runs on a new binding and, through `EnableStep`, whenever the object is enabled. It reads the
// current balance and skips the roll, so the number does not count up from a stale value.
void CurrencyCounter::InitializeCurrencyListener(const CurrencyDataObject& currency) {
    DisplayCurrencyValue(ServiceLocator::Get<DataManager>()->GetCurrencyValue(currency.ID()));
}

void CurrencySpriteDisplay::InitializeCurrencyListener(const CurrencyDataObject& currency) {
    // The backing is optional; without one a null sprite is passed on to `SetSprites`.
    const auto& backing = currency.CurrencyBackingSpriteAddress();
    SetSprites(SpriteResource(currency.CurrencySpriteAddress()), backing ? SpriteResource(*backing).Get() : nullptr);
}

SpriteRendererCurrencySpriteDisplay::SpriteRendererCurrencySpriteDisplay(Ref<BaseCurrencyDisplay> display,
                                                                         Ref<SpriteRenderer> mainCurrencySprite,
                                                                         Ref<SpriteRenderer> backgroundCurrencySprite)
    : CurrencySpriteDisplay(std::move(display)),
      mainCurrencySprite(std::move(mainCurrencySprite)),
      backgroundCurrencySprite(std::move(backgroundCurrencySprite)) {}

void SpriteRendererCurrencySpriteDisplay::SetSprites(SpritePtr main, SpritePtr background) {
    mainCurrencySprite->SetSprite(std::move(main));
    // The renderer is optional, but a null sprite still goes through to it, so a backing from the
    // former currency is replaced.
    if (backgroundCurrencySprite) backgroundCurrencySprite->SetSprite(std::move(background));
}

UICurrencySpriteDisplay::UICurrencySpriteDisplay(Ref<BaseCurrencyDisplay> display, Ref<Image> mainSpriteDisplay,
                                                 Ref<Image> backingSpriteDisplay)
    : CurrencySpriteDisplay(std::move(display)),
      mainSpriteDisplay(std::move(mainSpriteDisplay)),
      backingSpriteDisplay(std::move(backingSpriteDisplay)) {}

// The main image must be there; the backing image may be left out.
void UICurrencySpriteDisplay::SetSprites(SpritePtr main, SpritePtr background) {
    mainSpriteDisplay->SetSprite(std::move(main));
    if (backingSpriteDisplay) backingSpriteDisplay->SetSprite(std::move(background));
}
