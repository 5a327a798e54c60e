#pragma once

#include "framework/animation/animator_driver.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/views/ingredient_display.h"

class FillBar;

/// One dish in an order bubble, which is ticked off when it has been served.
class OrderUIIngredientDisplay : public UIIngredientDisplay {
public:
    /// The first dish of a bubble has no plus sign.
    OrderUIIngredientDisplay(Ref<Image> image, Ref<Corvane::AnimatorDriver> animationController,
                             Ref<SceneObject> plusSymbols);

    void DisplayOrder(OrderPtr newOrder);
    void ClearOrder();

private:
    void OrderFufillmentStatusChange();

    Ref<Corvane::AnimatorDriver> animationController;
    Ref<SceneObject> plusSymbols;
    OrderPtr order;
};

/// The bubble beside a seat, with its customer's dishes and her patience. Its object is in the middle of the bubble.
class CustomerOrderDisplay : public Component {
public:
    struct Parts {
        Ref<Corvane::AnimatorDriver> controller;
        Ref<FillBar> patienceBar;
        std::vector<Ref<OrderUIIngredientDisplay>> orderUIIngredientDisplays;
        Ref<Corvane::AnimatorDriver> feverAnimator;
        Ref<Corvane::AnimatorDriver> candyAnimator;
    };

    explicit CustomerOrderDisplay(Parts parts) : parts(std::move(parts)) {}

    void DisplayCustomer(CustomerPtr customer);
    void ClearCustomer();

    const CustomerPtr& GetCustomerInstance() const { return customerInstance; }
    bool IsDisplayed() const { return isDisplayed; }
    const Ref<Corvane::AnimatorDriver>& FeverAnimator() const { return parts.feverAnimator; }
    const Ref<Corvane::AnimatorDriver>& CandyAnimator() const { return parts.candyAnimator; }

private:
    void HandleCustomerPatienceUpdate(float fraction);
    void HandleCustomerPatienceStateChanged(CustomerInstance::PatienceState newBand, CustomerInstance::PatienceState);
    void HandleCustomerGameplayStateChanged();
    void SetDisplayed(bool displayed);
    /// Sizes the bubble to its dishes.
    void Arrange(size_t dishCount);

    Parts parts;
    CustomerPtr customerInstance;
    bool isDisplayed = false;
};

/// Builds a bubble on a canvas, with the tip of its tail on the parent's origin.
Ref<CustomerOrderDisplay> BuildOrderBubble(Ref<SceneObject> parent);
