/*
 * Turns a customer's state changes into animation triggers and fades on her figure.
 * DisplayCustomer subscribes to her events, plays the states she is already in and starts the fade
 * in; when a state change completes her, the same tween runs backwards as her exit. The template
 * at the end builds the figure from a skin, and the feedback face plays the rating that belongs to
 * a patience band.
 */
#include "kitchen/customers/customer_view.h"

#include "app/streaming/resource_address.h"
#include "content/customers/customer_state.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/look/bundle_records.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

/// One pass of the fade. Most of it is spent fully visible, so that backwards it leaves time to say thank you.
constexpr float FADE_SECONDS = 1.1f;
// Of 1.1 s the fade itself takes 0.22 s. Backwards she therefore stays fully visible for 0.88 s
// and vanishes in the last 0.22 s.
constexpr float FADING_SHARE = 0.2f;

} // namespace

CustomerView::CustomerView(Ref<AnimatorDriver> customerAnimationController, Ref<TweenColour> fadeTween)
    : customerAnimationController(std::move(customerAnimationController)), fadeTween(std::move(fadeTween)) {}

void CustomerView::DisplayCustomer(CustomerInstance& customer) {
    customerInstance = customer;
    customer.OnGameplayStateChanged.Add(this, &CustomerView::HandleCustomerGameplayStateChanged);
    customer.OnPatienceStateChanged.Add(this, &CustomerView::PlayAnimationState);
    // Without a think delay she is past the first state already, but she still has to walk in.
    const State first = KitchenServices::Data().GetFirstGameplayState();
    if (first != customer.CurrentCustomerGameplayState()) PlayAnimationState(first, nullptr);
    PlayAnimationState(customer.CurrentCustomerGameplayState(), nullptr);
    PlayAnimationState(customer.CurrentCustomerPatienceState(), nullptr);
    fadeTween->ResetToBeginning();
    fadeTween->Play(true);
}

void CustomerView::HandleCustomerGameplayStateChanged(const State& newState, const State& oldState) {
    PlayAnimationState(newState, oldState);
    if (!customerInstance->IsCompleted()) return;
    // The tween is turned round before it is reset, so that it starts from the visible end of the
    // backward pass.
    fadeTween->Play(false);
    // Someone served the moment she sat down still gets her whole goodbye.
    fadeTween->ResetToBeginning();
}

// Serves gameplay and patience states alike. The old state's trigger is withdrawn first, since one
// that has not been used yet could still fire after the new one. Either state may be null or have
// no trigger, and is then skipped.
void CustomerView::PlayAnimationState(const State& newState, const State& oldState) {
    if (oldState && oldState->HasAnimationTrigger()) {
        customerAnimationController->ResetTrigger(oldState->AnimationTrigger());
    }
    if (newState && newState->HasAnimationTrigger()) customerAnimationController->Trigger(newState->AnimationTrigger());
}

void CustomerView::PlayCompletionFeedback(const CustomerPatienceState& band) {
    const std::string& trigger = band.CustomerCompletedFeedbackTrigger();
    if (!trigger.empty()) customerAnimationController->Trigger(trigger);
}

Template<CustomerView> CustomerViewTemplate(const ResourceAddress& skin) {
    // The skin is captured by value because the builder can run after the caller's reference has
    // gone.
    return {skin.FileAddress(), [skin](Ref<SceneObject> root) {
                BuildPrefab(skin, *root);
                const TweenSettings fade{.tweenLength = FADE_SECONDS,
                                         .tweenCurve = [](float t) { return std::min(1.0f, t / FADING_SHARE); }};
                return root->AddComponent<CustomerView>(
                    DriverOf(root),
                    root->AddComponent<TweenSkeletonAnimationColour>(fade, Colour().WithAlpha(0), Colour()));
            }};
}

// Reads a different trigger from the band than the figure does, so face and figure can react
// separately.
void CustomerFeedback::PlayCompletionFeedback(const CustomerPatienceState& band) {
    const std::string& trigger = band.PatienceCompletedFeedbackTrigger();
    if (!trigger.empty()) customerFeedbackController->Trigger(trigger);
}
