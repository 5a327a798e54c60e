/*
 * Keeps one output going without any inputs. Each successful pick-up creates the next item and
 * cooks it, while the first one skips the cooking and is ready from the start.
 */
#include "kitchen/cooking/ready_made_appliance.h"

#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

// The base is initialised before the member, so it takes a copy and the move comes last.
ReadyMadeAppliance::ReadyMadeAppliance(std::shared_ptr<ReadyMadeApplianceData> data, Ref<ApplianceView> display)
    : ApplianceInstance(data, std::move(display)), applianceData(std::move(data)) {}

void ReadyMadeAppliance::InitializeInstance() {
    CreateOutputItem();
    HandleCookingComplete();
}

bool ReadyMadeAppliance::HandleInteraction(ChefController& chef) {
    if (chef.GetFreeHands() == ChefHand::None || !GiveOutputToChef(chef)) return false;
    // Handing over the output has cleared it, and BeginCooking refuses to start without one.
    CreateOutputItem();
    BeginCooking();
    return true;
}

float ReadyMadeAppliance::GetCookTime() const {
    if (KitchenServices::IsOldWorld()) return ShortenedByUpgrades(applianceData->CookTime());
    return applianceData->GetCurrentApplianceLevelData()->ApplianceLevelTime();
}

void ReadyMadeAppliance::CreateOutputItem() {
    const auto record = KitchenServices::Data().GetIngredientByID(applianceData->OutputIngredient());
    const int64_t power = applianceData->PowerLevel();
    // The value is that of the ingredient at the appliance's power level plus the appliance's own
    // addition: 5 and 2 make 7.
    const float value = record->GetIngredientLevelData(power)->IngredientLevelValue() +
                        static_cast<float>(applianceData->ApplianceValueAdd());
    outputIngredient = std::make_shared<IngredientInstance>(record, power, power + 1, value, false);
}
