/*
 * Declares the popup for arrived deliveries and the template that builds it; items wait in the
 * popup between being displayed and being claimed.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class IMarketItem;
class UIApplianceDisplay;
class UIIngredientDisplay;

/// Shows the deliveries that have arrived, and hands their upgrades over when the player claims them.
class MarketItemRewardPopup : public Corvane::AnimatedPopup {
public:
    struct Parts {
        // Templates rather than finished displays, because the number of parcels depends on the
        // items delivered.
        Template<UIApplianceDisplay> applianceDisplayTemplate;
        Template<UIIngredientDisplay> ingredientDisplayTemplate;
        Ref<SceneObject> marketItemRewardDisplayArea;
    };

    explicit MarketItemRewardPopup(Parts parts) : parts(std::move(parts)) {}

    void DisplayMarketItem(std::vector<std::shared_ptr<IMarketItem>> items);
    void Claim();

private:
    void AddDisplay(const std::shared_ptr<IMarketItem>& item);

    Parts parts;
    // Claim empties this, so one batch isn't handed over twice.
    std::vector<std::shared_ptr<IMarketItem>> marketItems;
};

Template<MarketItemRewardPopup> MarketItemRewardPopupTemplate();
