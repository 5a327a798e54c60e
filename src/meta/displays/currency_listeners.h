#pragma once

#include "engine/draw/sprite.h"
#include "framework/animation/animator_driver.h"
#include "meta/displays/base_currency_display.h"

class Image;
class LongRollCounterDisplay;
class SpriteRenderer;

/// Shows something of the currency that a `BaseCurrencyDisplay` follows, from when it starts.
class AbstractCurrencyListener : public Component {
public:
    explicit AbstractCurrencyListener(Ref<BaseCurrencyDisplay> baseCurrencyDisplay);

    void StartStep() override;

protected:
    virtual void InitializeCurrencyListener(const CurrencyDataObject& /*currency*/) {}
    virtual void HandleCurrencyUpdate(int64_t /*newAmount*/, int64_t /*oldAmount*/) {}
    /// Shows the bound currency, if there is one.
    void Refresh();

private:
    Ref<BaseCurrencyDisplay> baseCurrencyDisplay;
};

/// Fires a trigger when the balance rises or falls.
class AnimatedCurrencyEffect : public AbstractCurrencyListener {
public:
    enum class PlayConditions { None = 0, Increasing = 1, Decreasing = 2, Always = 3 };

    AnimatedCurrencyEffect(Ref<BaseCurrencyDisplay> display, Ref<Corvane::AnimatorDriver> updateAnimation,
                           std::string currencyEffectTrigger, PlayConditions playConditions = PlayConditions::Always);

private:
    void HandleCurrencyUpdate(int64_t newAmount, int64_t oldAmount) override;

    Ref<Corvane::AnimatorDriver> updateAnimation;
    std::string currencyEffectTrigger;
    PlayConditions playConditions;
};

/// The balance as a number that rolls to each new value.
class CurrencyCounter : public AbstractCurrencyListener {
public:
    CurrencyCounter(Ref<BaseCurrencyDisplay> display, Ref<LongRollCounterDisplay> currencyAmountDisplay,
                    float singleUpdateRollTime = 1);

    void DisplayCurrencyValue(int64_t value);
    void UpdateCurrencyDisplay(int64_t target);

    void EnableStep() override { Refresh(); }

private:
    void InitializeCurrencyListener(const CurrencyDataObject& currency) override;
    void HandleCurrencyUpdate(int64_t newAmount, int64_t /*oldAmount*/) override { UpdateCurrencyDisplay(newAmount); }

    Ref<LongRollCounterDisplay> currencyAmountDisplay;
    float singleUpdateRollTime;
};

/// The currency's picture, and the backing behind it where it has one.
class CurrencySpriteDisplay : public AbstractCurrencyListener {
public:
    using AbstractCurrencyListener::AbstractCurrencyListener;

private:
    void InitializeCurrencyListener(const CurrencyDataObject& currency) final;
    virtual void SetSprites(SpritePtr main, SpritePtr background) = 0;
};

/// A currency's picture in the world.
class SpriteRendererCurrencySpriteDisplay : public CurrencySpriteDisplay {
public:
    SpriteRendererCurrencySpriteDisplay(Ref<BaseCurrencyDisplay> display, Ref<SpriteRenderer> mainCurrencySprite,
                                        Ref<SpriteRenderer> backgroundCurrencySprite = {});

private:
    void SetSprites(SpritePtr main, SpritePtr background) override;

    Ref<SpriteRenderer> mainCurrencySprite;
    Ref<SpriteRenderer> backgroundCurrencySprite;
};

/// A currency's picture on a canvas.
class UICurrencySpriteDisplay : public CurrencySpriteDisplay {
public:
    UICurrencySpriteDisplay(Ref<BaseCurrencyDisplay> display, Ref<Image> mainSpriteDisplay,
                            Ref<Image> backingSpriteDisplay = {});

private:
    void SetSprites(SpritePtr main, SpritePtr background) override;

    Ref<Image> mainSpriteDisplay;
    Ref<Image> backingSpriteDisplay;
};
