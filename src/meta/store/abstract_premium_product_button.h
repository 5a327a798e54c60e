#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/animation/animator_driver.h"

class AbstractPremiumProductData;
class ShopBadgeController;
class Text;

/// One product in a shop. It only reports a press: the screen that it is on does the buying.
class AbstractPremiumProductButton : public Component {
public:
    static constexpr auto SUCCESSFUL_PURCHASE_TRIGGER = "Pressed_Gems";
    static constexpr auto FAILED_PURCHASE_TRIGGER = "Pressed_Cant_Afford";
    static constexpr auto DISCOUNT_FORMATTER_LOCKEY = "Sale_PercentDiscount";

    using ProductPtr = std::shared_ptr<AbstractPremiumProductData>;

    /// Any of them may be left out.
    struct SharedParts {
        Ref<Text> displayName;
        Ref<Text> description;
        Ref<SceneObject> discountSticker;
        Ref<Text> discount;
        Ref<ShopBadgeController> shopBadgeController;
        std::vector<Ref<Corvane::AnimatorDriver>> purchaseResultAnimators;
        Ref<SceneObject> infiniteLives;
        Ref<Text> infiniteLivesText;
    };

    explicit AbstractPremiumProductButton(SharedParts shared) : shared(std::move(shared)) {}

    void DisplayProductData(const std::string& productID);
    /// No product changes nothing. One that lacks the payout this kind of button is about is logged and hidden.
    void DisplayProductData(const ProductPtr& product);
    void HideProductData() { Object().SetActive(false); }
    void SetBadge(const std::string& badgeID);

    /// Null until it shows one.
    const ProductPtr& ProductData() const { return productData; }

    void HandleProductButtonPressed() { OnProductButtonPressed(*this); }
    virtual void HandlePurchaseSuccessful();
    void HandlePurchaseFailed();

    Event<AbstractPremiumProductButton&> OnProductButtonPressed;

private:
    virtual bool CanDisplay(const AbstractPremiumProductData& product) const = 0;
    virtual void DisplayContents(const AbstractPremiumProductData& product) = 0;
    void DisplaySharedParts(const AbstractPremiumProductData& product);

    SharedParts shared;
    ProductPtr productData;
};
