#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/animation/animator_driver.h"

class CountBar;
class IMarketItem;
class Text;
class TimeConversionDisplay;
class UIApplianceDisplay;
class UICurrencyDisplay;
class UIIngredientDisplay;

/// One place on the market's shelves: an item with its level, and its price, its delivery or the mark that it is at its
/// best. All of it is one button.
class AbstractMarketItemDisplay : public Component {
public:
    static constexpr auto TRIGGER_UPGRADEFX = "Open";

    struct Parts {
        Ref<Text> name;
        std::vector<Ref<UICurrencyDisplay>> currencyDisplays;
        Ref<SceneObject> loadingIcon;
        Ref<SceneObject> buyButton;
        Ref<SceneObject> upgradeButton;
        Ref<SceneObject> speedUpButton;
        Ref<TimeConversionDisplay> remainingTimeDisplay;
        Ref<SceneObject> maxedGraphic;
        Ref<Corvane::AnimatorDriver> upgradeAnimator;
        Ref<SceneObject> recommendationBanner;
        Ref<CountBar> currentUpgradeLevel;
    };

    explicit AbstractMarketItemDisplay(Parts parts) : parts(std::move(parts)) {}

    void DisplayMarketItem(std::shared_ptr<IMarketItem> item);
    void Refresh() { DisplayMarketItem(marketItem); }
    void PlayUpgradeEffect();
    void SetRecommendationBanner(bool shown);
    /// Null on a spare place, which is hidden.
    const std::shared_ptr<IMarketItem>& MarketItem() const { return marketItem; }

    void MarketItemButtonPressed() { OnMarketItemButtonPressed(marketItem); }
    Event<const std::shared_ptr<IMarketItem>&> OnMarketItemButtonPressed;

private:
    virtual void DisplayPicture(int64_t level) = 0;

    Parts parts;
    std::shared_ptr<IMarketItem> marketItem;
};

/// A place for an appliance.
class ApplianceMarketItemDisplay : public AbstractMarketItemDisplay {
public:
    ApplianceMarketItemDisplay(Parts parts, Ref<UIApplianceDisplay> applianceDisplay);

private:
    void DisplayPicture(int64_t level) override;

    Ref<UIApplianceDisplay> applianceDisplay;
};

/// A place for an ingredient.
class IngredientMarketItemDisplay : public AbstractMarketItemDisplay {
public:
    IngredientMarketItemDisplay(Parts parts, Ref<UIIngredientDisplay> ingredientDisplay);

private:
    void DisplayPicture(int64_t level) override;

    Ref<UIIngredientDisplay> ingredientDisplay;
};
