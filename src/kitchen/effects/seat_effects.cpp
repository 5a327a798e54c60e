/*
 * Answers the events of one seat with sounds, particles and dishes. CreateStep builds the
 * particles and subscribes to the slot, and each seating then subscribes to the mood and orders of
 * that customer. Served dishes gather in a list that gives the next dish its place and tells the
 * clean-up what to destroy.
 */
#include "kitchen/effects/seat_effects.h"

#include "app/audio/audio_manager.h"
#include "content/customers/customer_state.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/look/kitchen_particles.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/views/ingredient_display.h"

using namespace Corvane;
using PatienceTier = CustomerPatienceState::PatienceTier;

namespace {

constexpr Vec2 OVER_HEAD{0, 1.2f};
constexpr float DISH_SPACING = 0.8f;
constexpr float DISH_SCALE = 0.68f;

} // namespace

void SeatEffects::CreateStep() {
    constexpr int ORDER = KitchenOrder::STATION_UI + 1;
    hearts = AddParticles(Object(), "Hearts", KitchenParticles::Hearts(), OVER_HEAD, ORDER);
    huff = AddParticles(Object(), "Huff", KitchenParticles::Puff(Colour::Hex(0x6e6664, 0.9f)), OVER_HEAD, ORDER);
    seat->OnCustomerSeatedInSlot.Add(this, &SeatEffects::HandleSeated);
    seat->OnCustomerCompleted.Add(this, &SeatEffects::HandleCompleted);
    seat->OnCustomerCleanedUp.Add(this, &SeatEffects::ClearDishes);
}

void SeatEffects::HandleSeated(CustomerPtr customer) {
    PlaySFX("sfx/customer_arrive", 0.8f);
    customer->OnPatienceStateChanged.Add(this, &SeatEffects::HandleMoodChanged);
    customer->OnOrderStatusUpdate.Add(this, &SeatEffects::HandleDishServed);
}

void SeatEffects::HandleMoodChanged(CustomerInstance::PatienceState newBand, CustomerInstance::PatienceState oldBand) {
    // Only the step into a wiggling band grumbles; going from one such band to another stays
    // silent.
    if (newBand->IsOrderWidgetWiggling() && !oldBand->IsOrderWidgetWiggling()) PlaySFX("sfx/customer_grumble");
}

void SeatEffects::HandleDishServed(OrderInstance& order, OrderInstance::OrderStatus status) {
    if (status != OrderInstance::OrderStatus::Completed || !seat->IsFilled()) return;
    PlaySFX("sfx/serve");

    const auto places = static_cast<float>(seat->GetCustomerInstance()->Orders().size());
    // Centres the row on the seat: three orders land at -0.8, 0 and 0.8. The size of the list is
    // the index of the new dish, so this has to be worked out before the dish is added.
    const float across = (static_cast<float>(dishes.size()) - (places - 1) / 2) * DISH_SPACING;
    const auto dish = dishes.emplace_back(Object().AddChild("Dish"));
    dish->SetPosition(seat->Figure()->Position() + Vec2(across, 0));
    dish->SetLocalScale(Vec2(DISH_SCALE));
    dish->AddComponent<IngredientDisplay>(dish->AddComponent<SpriteRenderer>(nullptr, KitchenOrder::WARES))
        ->DisplayIngredient(order.GetIngredientData());
    AddAnimator(dish, "kitchen_served_dish");
}

void SeatEffects::HandleCompleted(CustomerPtr customer) {
    // Service is judged before patience, so a customer who was not properly served huffs whatever
    // their patience tier.
    if (!customer->WasProperlyServed()) {
        PlaySFX("sfx/customer_angry");
        huff->Play();
    } else if (customer->CurrentCustomerPatienceState()->PatienceRating() == PatienceTier::Tier3) {
        PlaySFX("sfx/customer_happy");
        hearts->Play();
    } else {
        PlaySFX("sfx/tip");
    }
}

void SeatEffects::ClearDishes() {
    // The list is emptied as it is handed over, so the next customer's dishes start again from the
    // first place.
    for (const auto& dish : std::exchange(dishes, {})) dish->Destroy();
}
