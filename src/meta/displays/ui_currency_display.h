#pragma once

#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

class CurrencyAmount;
class CurrencyDataObject;
class Image;
class Text;

struct CurrencyLabelOptions {
    /// Puts the currency's inline icon before the number.
    bool appendCurrencyIcon = false;
    /// Follows the player's balance from then on.
    bool listenForChanges = false;
};

/// A label for an amount of one currency, with the currency's pictures: a price, a payout or a balance.
class AbstractCurrencyDisplay : public Component {
public:
    explicit AbstractCurrencyDisplay(CurrencyLabelOptions options) : options(options) {}

    /// Shows the player's balance of the currency. Null leaves the label without a currency.
    void InitializeCurrencyDisplay(std::shared_ptr<CurrencyDataObject> currency);
    void DisplayCurrencyValue(int64_t value);

private:
    virtual void SetCurrencyText(std::string text) = 0;
    virtual void SetSprites(SpritePtr main, SpritePtr background) = 0;
    void HandleCurrencyUpdate(int64_t newAmount, int64_t oldAmount);

    CurrencyLabelOptions options;
    std::shared_ptr<CurrencyDataObject> displayCurrency;
};

/// A currency label on a canvas. Either image may be left out.
class UICurrencyDisplay : public AbstractCurrencyDisplay {
public:
    explicit UICurrencyDisplay(Ref<Text> currencyDisplay, CurrencyLabelOptions options = {},
                               Ref<Image> currencyImage = {}, Ref<Image> currencyBackingImage = {});

    void DisplayCurrencyAmount(const CurrencyAmount& amount);
    /// For a payout that is no currency, such as power-ups.
    void DisplayOther(SpritePtr picture, int64_t count);

private:
    void SetCurrencyText(std::string text) override;
    void SetSprites(SpritePtr main, SpritePtr background) override;

    Ref<Text> currencyDisplay;
    Ref<Image> currencyImage;
    Ref<Image> currencyBackingImage;
};
