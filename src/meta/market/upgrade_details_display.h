#pragma once

#include <memory>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

class CountBar;
class IMarketItem;
class Text;
class UIApplianceDisplay;
class UIIngredientDisplay;

/// An item as the player has it, beside what its next level makes of it.
class AbstractMarketItemUpgradeDetailsDisplay : public Component {
public:
    /// Leaves only the shape of something that the player does not own.
    static constexpr Colour LOCKED_COLOR{0, 0, 0, 1};

    struct Parts {
        Ref<CountBar> beforeUpgradeStars;
        Ref<Text> beforeUpgradeValueText;
        Ref<CountBar> afterUpgradeStars;
        Ref<Text> afterUpgradeValueText;
    };

    explicit AbstractMarketItemUpgradeDetailsDisplay(Parts parts) : parts(std::move(parts)) {}

    /// An item of the other kind changes nothing.
    virtual void DisplayMarketItem(const std::shared_ptr<IMarketItem>& item) = 0;

protected:
    void DisplayStep(int64_t ownedLevel, std::string valueBefore, std::string valueAfter);

private:
    Parts parts;
};

/// Compares an appliance's cooking times.
class ApplianceUpgradeDetailsDisplay : public AbstractMarketItemUpgradeDetailsDisplay {
public:
    static constexpr float UNBOUGHT_APPLIANCE_PRODUCTION_TIME = 0;

    ApplianceUpgradeDetailsDisplay(Parts parts, Ref<UIApplianceDisplay> before, Ref<UIApplianceDisplay> after);

    void DisplayMarketItem(const std::shared_ptr<IMarketItem>& item) override;

private:
    Ref<UIApplianceDisplay> beforeApplianceDisplay;
    Ref<UIApplianceDisplay> afterApplianceDisplay;
};

/// Compares what an ingredient adds to a dish's price.
class IngredientUpgradeDetailsDisplay : public AbstractMarketItemUpgradeDetailsDisplay {
public:
    IngredientUpgradeDetailsDisplay(Parts parts, Ref<UIIngredientDisplay> before, Ref<UIIngredientDisplay> after);

    void DisplayMarketItem(const std::shared_ptr<IMarketItem>& item) override;

private:
    Ref<UIIngredientDisplay> beforeIngredientDisplay;
    Ref<UIIngredientDisplay> afterIngredientDisplay;
};
