#pragma once

#include "kitchen/cooking/appliance_instance.h"

class ReadyMadeApplianceData;

/// An appliance that needs no ingredients, such as a coffee maker. It starts with one item ready, makes the next as
/// soon as that is taken, and never burns.
class ReadyMadeAppliance final : public ApplianceInstance {
public:
    ReadyMadeAppliance(std::shared_ptr<ReadyMadeApplianceData> data, Ref<ApplianceView> display);

    void InitializeInstance() override;
    bool HandleInteraction(ChefController& chef) override;
    float GetCookTime() const override;
    float GetBurnTime() const override { return -1; }

private:
    void BurnIngredient() override {}
    void CreateOutputItem();

    std::shared_ptr<ReadyMadeApplianceData> applianceData;
};
