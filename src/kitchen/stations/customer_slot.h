#pragma once

#include "kitchen/chef/chef_hand.h"
#include "kitchen/kitchen_fwd.h"
#include "kitchen/stations/kitchen_item_slot.h"

class CurrencyTextFXController;
class CustomerFeedback;
class CustomerOrderDisplay;
class CustomerView;
class PowerUpData;
class PowerUpTimer;

/// A seat at the counter. It shows its customer and her order, takes deliveries, shows what she pays, and is free
/// again once her figure has faded away.
class CustomerSlot : public KitchenItemSlot {
public:
    struct Parts {
        Ref<CustomerOrderDisplay> customerOrderDisplay;
        Ref<CustomerFeedback> customerFeedback;
        Ref<CurrencyTextFXController> currencyTextFXController;
        Ref<Corvane::AnimatorDriver> customerTipParticlesController;
    };

    CustomerSlot(StationParts station, Parts parts);

    void SeatCustomer(CustomerPtr customer);
    void ClearSlot();
    const CustomerPtr& GetCustomerInstance() const { return customerInstance; }
    const Ref<CustomerOrderDisplay>& GetCustomerOrderDisplay() const { return parts.customerOrderDisplay; }
    bool IsFilled() const override { return customerInstance != nullptr; }

    bool IsChefCarryingDesiredItem(const ChefController& chef) const;
    /// Offers what she has in her left hand, then in her right.
    void ServeCustomer(ChefController& chef);

    void EnableFeverMode() { SetFeverMode(true); }
    void DisableFeverMode() { SetFeverMode(false); }
    void EnableDoubleCoinMode(PowerUpTimer& timer);
    void DisableDoubleCoinMode() { doubleCoinPowerUp = nullptr; }
    bool IsInDoubleCoinMode() const { return doubleCoinPowerUp != nullptr; }
    void PlayCandyEffect();

    Event<CustomerPtr> OnCustomerSeatedInSlot;
    /// Served or walked out; she stays seated until she has faded.
    Event<CustomerPtr> OnCustomerCompleted;
    Event<CustomerPtr> OnCustomerCleanedUp;

private:
    bool HandleChefInteraction(ChefController& chef) override;
    void AttemptToDeliverHand(ChefController& chef, ChefHand hand);
    void HandleCustomerCompleted();
    void ShowPayout();
    void SetFeverMode(bool on);

    Parts parts;
    CustomerPtr customerInstance;
    Ref<CustomerView> customerView;
    std::shared_ptr<PowerUpData> doubleCoinPowerUp;
    bool isInFeverMode = false;
};
