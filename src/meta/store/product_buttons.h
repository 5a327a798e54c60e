#pragma once

#include "engine/scene/template.h"
#include "meta/store/abstract_premium_product_button.h"

class Image;
class PayoutDisplay;
class SimpleParticleEffect;
class UICurrencyDisplay;

/// Gems and power-ups together, with a countdown if the bundle is featured.
class BundleProductButton : public AbstractPremiumProductButton {
public:
    static constexpr auto AVAILABILITY_WARNING_FORMATTER =
        "No availability timer UI for {0} despite it having availability constraint.";

    struct Parts {
        Ref<Image> picture;
        Template<PayoutDisplay> payoutTemplate;
        Ref<SceneObject> productDisplayArea;
        Ref<UICurrencyDisplay> currencyDisplay;
        Ref<Text> currencyText;
        Ref<Text> costDisplay;
        /// What only a featured bundle shows; the timer is part of it.
        Ref<SceneObject> featuredLook;
        Ref<Text> availabilityTimer;
    };

    BundleProductButton(SharedParts shared, Parts parts);

private:
    bool CanDisplay(const AbstractPremiumProductData& product) const override;
    void DisplayContents(const AbstractPremiumProductData& product) override;
    void DisplayItemPayouts(const AbstractPremiumProductData& product);
    void DisplayAvailability(const AbstractPremiumProductData& product);
    void UpdateTimer();

    Parts parts;
    std::vector<Ref<PayoutDisplay>> productDisplays;
};

/// A pack of gems.
class GemProductButton : public AbstractPremiumProductButton {
public:
    struct Parts {
        Ref<Image> gemImage;
        Ref<UICurrencyDisplay> currencyDisplay;
        Ref<Text> currencyText;
        Ref<Text> costDisplay;
    };

    GemProductButton(SharedParts shared, Parts parts);

private:
    bool CanDisplay(const AbstractPremiumProductData& product) const override;
    void DisplayContents(const AbstractPremiumProductData& product) override;

    Parts parts;
};

/// A pack of one power-up, for coins or gems.
class ItemProductButton : public AbstractPremiumProductButton {
public:
    struct Parts {
        Ref<PayoutDisplay> productDisplay;
        Ref<UICurrencyDisplay> costDisplay;
        Ref<SimpleParticleEffect> purchaseCelebration;
    };

    ItemProductButton(SharedParts shared, Parts parts);

    void HandlePurchaseSuccessful() override;

private:
    bool CanDisplay(const AbstractPremiumProductData& product) const override;
    void DisplayContents(const AbstractPremiumProductData& product) override;

    Parts parts;
};

/// The template that a product's "shopDisplay" names; empty for an unknown name.
Template<AbstractPremiumProductButton> FindProductButtonTemplate(std::string_view name);
