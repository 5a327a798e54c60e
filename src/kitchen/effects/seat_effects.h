#pragma once

#include "engine/scene/component.h"
#include "kitchen/customers/customer_instance.h"

class CustomerSlot;
class ParticleSystem;

/// The sounds and flourishes of one seat: the bell, the grumbling, the dishes that land on the counter, and the hearts
/// or the huff that its customer leaves with. It only listens.
class SeatEffects : public Component {
public:
    explicit SeatEffects(Ref<CustomerSlot> seat) : seat(std::move(seat)) {}

protected:
    void CreateStep() override;

private:
    void HandleSeated(CustomerPtr customer);
    void HandleMoodChanged(CustomerInstance::PatienceState newBand, CustomerInstance::PatienceState oldBand);
    void HandleDishServed(OrderInstance& order, OrderInstance::OrderStatus status);
    void HandleCompleted(CustomerPtr customer);
    void ClearDishes();

    Ref<CustomerSlot> seat;
    Ref<ParticleSystem> hearts;
    Ref<ParticleSystem> huff;
    std::vector<Ref<SceneObject>> dishes;
};
