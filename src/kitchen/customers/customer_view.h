#pragma once

#include "engine/scene/template.h"
#include "framework/animation/animator_driver.h"
#include "framework/animation/tweens.h"
#include "kitchen/customers/customer_instance.h"

class AbstractCustomerState;
class ResourceAddress;

/// A customer's figure. It fades in when she sits down, acts out her state and her patience, and fades out when she
/// is done; her seat then destroys it.
class CustomerView : public Component {
public:
    CustomerView(Ref<Corvane::AnimatorDriver> customerAnimationController, Ref<Corvane::TweenColour> fadeTween);

    void DisplayCustomer(CustomerInstance& customer);
    void PlayCompletionFeedback(const CustomerPatienceState& band);
    const Ref<Corvane::TweenColour>& FadeTween() const { return fadeTween; }

private:
    using State = std::shared_ptr<AbstractCustomerState>;

    void HandleCustomerGameplayStateChanged(const State& newState, const State& oldState);
    void PlayAnimationState(const State& newState, const State& oldState);

    Ref<Corvane::AnimatorDriver> customerAnimationController;
    Ref<Corvane::TweenColour> fadeTween;
    Ref<CustomerInstance> customerInstance;
};

Template<CustomerView> CustomerViewTemplate(const ResourceAddress& skin);

/// The face that pops up over a served customer to rate the service.
class CustomerFeedback : public Component {
public:
    explicit CustomerFeedback(Ref<Corvane::AnimatorDriver> customerFeedbackController)
        : customerFeedbackController(std::move(customerFeedbackController)) {}

    void PlayCompletionFeedback(const CustomerPatienceState& band);

private:
    Ref<Corvane::AnimatorDriver> customerFeedbackController;
};
