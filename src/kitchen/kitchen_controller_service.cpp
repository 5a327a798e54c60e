/*
 * Keeps the books of a running level: money, served customers and ingredients, and the flags for
 * walkouts, trash and burns. A served customer goes from HandleCustomerCompleted through
 * BookService, which raises the counts and sends the pay to UpdateEarnedCurrency; the cost of
 * trash takes that same last step. GenerateLevelReport then copies these totals out of the
 * controller, so it belongs after the last change that should be counted.
 */
#include "app/pn_constants.h"
#include "content/market/appliance_data.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/rule_report.h"
#include "content/world/level_data.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "kitchen/cooking/appliance_instance.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/stations/trash_can.h"
#include "progression/data_manager.h"

void KitchenController::HandleCustomerCompleted(CustomerPtr customer) {
    if (customer->WasProperlyServed()) {
        BookService(*customer);
        OnCustomerServed(customer);
    } else {
        OnCustomerWalkout(customer);
    }
    // Served and lost customers both move the fever meter by the patience they had left, but not
    // while fever is already running.
    if (!isInFeverMode) ChangeFever(customer->PatiencePercent());
}

void KitchenController::BookService(const CustomerInstance& customer) {
    const PowerUpTimer& doubleCoins = *GetPowerUpTimer(DOUBLE_COINS);
    const int64_t factor = doubleCoins.IsActive() ? doubleCoins.PowerUp()->Amount() : 1;
    Earnings pay;
    // The factor applies to each source by itself: with a power-up amount of 2, a base of 30 and a
    // tip of 5 become 60 and 10. The multiplication saturates, so a huge reward stays at the limit
    // and does not wrap round.
    for (const auto& [source, amount] : customer.GetRewards()) pay[source] = SaturatingMultiply(amount, factor);
    UpdateEarnedCurrency(pay);

    ++customersServed;
    ++patienceTierCounts[customer.CurrentCustomerPatienceState()->PatienceRating()];
    for (const OrderPtr& order : customer.Orders()) {
        const auto chain = KitchenServices::Data().GetRecipeInstructionByFinalIngredientID(order->IngredientID());
        // An ingredient without a recipe has no steps to walk through, so only the ingredient
        // itself is counted below. Otherwise the inputs of the steps are counted too, and an
        // intermediate product counts beside what it was made from.
        for (const auto& step : chain.value_or(DataManager::RecipeInstructions())) {
            for (const std::string& input : step->RecipeIngredients()) AddServedIngredient(input);
        }
        AddServedIngredient(order->IngredientID());
    }
}

void KitchenController::AddServedIngredient(const std::string& ingredientID) {
    ++ingredientServed[ingredientID];
}

void KitchenController::UpdateEarnedCurrency(const Earnings& change) {
    int64_t difference = 0;
    for (const auto& [source, amount] : change) {
        int64_t& earned = levelCurrencyGained[source];
        // A loss takes no more than its source holds, so no balance falls below 0: with 20 earned,
        // a change of -50 is applied as -20. Gains pass unchanged, as -earned is then at most 0. A
        // source seen for the first time starts at 0.
        const int64_t applied = std::max(amount, -earned);
        earned = SaturatingAdd(earned, applied);
        difference = SaturatingAdd(difference, applied);
    }
    // Reports the sum of what was really applied, which can be a smaller loss than the one asked
    // for.
    OnCurrencyEarned(difference);
}

void KitchenController::HandleCustomerWalkout(CustomerPtr customer) {
    levelReportFlags.insert(RuleTypes::WALKOUT);
    lastWalkoutCustomerSlot = GetCustomerSlotFromCustomerInstance(*customer);
}

void KitchenController::HandleTrashUsed(const IngredientList& items) {
    levelReportFlags.insert(RuleTypes::TRASH);
    // The flag above is set first, so the report knows of the trash even when throwing things away
    // costs nothing yet.
    if (!KitchenServices::HasLearnt(PNConstants::TRASH_CAN_COST_ENBALED_FLAG)) return;
    const int64_t cost = TrashCan::CurrencyLost(items);
    // The base money pays first and the tips cover the rest. A cost of 50 with 30 in the base
    // takes 30 from there and 30 - 50 = -20 from the tips; what the tips cannot cover is dropped
    // by UpdateEarnedCurrency.
    const int64_t fromBase = std::min(cost, ValueOr(levelCurrencyGained, CustomerInstance::BASE_REWARD_KEY));
    UpdateEarnedCurrency(
        {{CustomerInstance::BASE_REWARD_KEY, -fromBase}, {CustomerInstance::TIP_REWARD_KEY, fromBase - cost}});
}

void KitchenController::HandleIngredientBurned(ApplianceInstance& burntAppliance, IngredientPtr burntIngredient) {
    levelReportFlags.insert(RuleTypes::BURN);
    lastBurntAppliance = burntAppliance;
    Log::Info("{0} made {1}", burntAppliance.Data()->ID(), burntIngredient->IngredientID());
}

void LevelReport::GenerateLevelReport(const KitchenController& kitchen) {
    const KitchenSetupData& setup = *kitchen.GetLevelData();
    worldID = setup.World()->ID();
    levelID = setup.Level()->ID();
    isReplayLevel = setup.IsReplayLevel();
    completeState = kitchen.CurrentCompleteState();
    totalTimeElapsed = kitchen.TimeElapsed();
    levelFlags = kitchen.LevelFlags();
    levelCurrencyGained = kitchen.LevelCurrencyGained();
    customersServed = kitchen.CustomersServed();
    ingredientsServed = kitchen.IngredientServed();
    patienceTierCounts = kitchen.PatienceTierCounts();
    feverModesOccurances = kitchen.FeverModesOccurances();
    powerUpsUsed = kitchen.PowerUpsUsed();
    enabledPowerUps.assign(kitchen.EnabledPowerupIDs().begin(), kitchen.EnabledPowerupIDs().end());
    didUseVideoContinue = kitchen.HasUsedVideoContinue();
    // Emptied first, so that generating the report again does not list the rules twice.
    ruleReports.clear();
    for (const RulePtr& rule : kitchen.RuleInstances()) {
        ruleReports.push_back(AbstractRuleReport::CreateRuleReport(*rule));
    }
}
