#pragma once

#include "kitchen/kitchen_fwd.h"
#include "kitchen/stations/kitchen_item_slot.h"

class ApplianceData;
class ApplianceUIController;
class ApplianceView;
class KitchenController;

/// The place of one appliance. It owns the appliance and its view from a level's set-up to the next, or to teardown.
class ApplianceSlot : public KitchenItemSlot {
public:
    ApplianceSlot(StationParts station, Ref<ApplianceUIController> slotUI);

    /// Replaces whatever stood here before.
    void Initialize(KitchenController& kitchen, const std::shared_ptr<ApplianceData>& record);
    void CleanupSlot();

    const AppliancePtr& Instance() const { return applianceInstance; }
    const Ref<ApplianceUIController>& SlotUI() const { return slotUI; }
    bool IsFilled() const override { return applianceInstance != nullptr; }

private:
    bool HandleChefInteraction(ChefController& chef) override;
    void CreateAppliance(const std::shared_ptr<ApplianceData>& record);
    void FollowPowerUps(const KitchenController& kitchen);
    void HandleCookingComplete();

    Ref<ApplianceUIController> slotUI;
    AppliancePtr applianceInstance;
    Ref<ApplianceView> applianceView;
};
