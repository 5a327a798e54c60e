/*
 * Answers read-only questions about one world's content, such as which record has an ID, which
 * items belong on the market and which of two levels comes first. Lookups by a record's own ID go
 * through FindEntity on a map, except for locks, which are searched in a list. List results are
 * returned by value, so a caller can sort or trim one without changing the world, though the
 * records in it stay shared.
 */
#include <algorithm>

#include "content/core/compare.h"
#include "content/customers/customer_skin_data.h"
#include "content/customers/order_data.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/level_data.h"
#include "content/world/lock_data.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"

std::shared_ptr<LevelData> WorldData::GetLevelByID(const std::string& levelID) const {
    return FindEntity(levelID, worldLevels);
}

std::shared_ptr<OrderData> WorldData::GetOrderByID(const std::string& orderID) const {
    return FindEntity(orderID, worldOrders);
}

std::shared_ptr<RecipeData> WorldData::GetRecipeByID(const std::string& recipeID) const {
    return FindEntity(recipeID, worldRecipes);
}

std::shared_ptr<CustomerSkinData> WorldData::GetCustomerSkinDataByID(const std::string& skinID) const {
    return FindEntity(skinID, customerSkins);
}

std::shared_ptr<ApplianceData> WorldData::GetApplianceByID(const std::string& applianceID) const {
    return FindEntity(applianceID, worldAppliances);
}

std::shared_ptr<IngredientData> WorldData::GetIngredientByID(const std::string& ingredientID) const {
    return FindEntity(ingredientID, worldIngredients);
}

// Callers must check for null, which an unknown base ID gives after logging an error. A known
// group must hold at least one appliance, because front() on an empty list is undefined.
std::shared_ptr<ApplianceData> WorldData::GetFirstApplianceInGroup(const std::string& baseApplianceID) const {
    auto group = applianceDataByGroup.find(baseApplianceID);
    if (group != applianceDataByGroup.end()) return group->second.front();
    Log::Error("Cannot find appliance group {0} in world {1}", baseApplianceID, id);
    return nullptr;
}

// Searches by what a recipe makes, not by the recipe's own ID. The cycle check and
// CreateRecipeInstructions use it to step from a dish down to its inputs.
std::shared_ptr<RecipeData> WorldData::GetRecipeByFinalIngredientID(const std::string& ingredientID) const {
    return ValueOr(worldRecipesByOutputIngredient, ingredientID);
}

std::shared_ptr<LockData> WorldData::GetLockByID(const std::string& lockID) const {
    // The projection calls ID through each shared pointer, so worldLocks must hold no null
    // entries. If two locks share an ID, the first one wins.
    auto found = std::ranges::find(worldLocks, lockID, &LockData::ID);
    return found == worldLocks.end() ? nullptr : *found;
}

std::vector<std::string> WorldData::GetLevelIDs() const {
    std::vector<std::string> ids;
    for (const auto& [levelID, level] : worldLevels) ids.push_back(levelID);
    return ids;
}

WorldData::List<RecipeData> WorldData::GetRecipes() const {
    return EntitiesOf(worldRecipes);
}

WorldData::List<ApplianceData> WorldData::GetAllApplianceData() const {
    return EntitiesOf(worldAppliances);
}

WorldData::List<ApplianceData> WorldData::GetMarketAppliances() const {
    return EntitiesOf(worldAppliances, [](const ApplianceData& appliance) { return appliance.IsMarketItem(); });
}

WorldData::List<ApplianceData> WorldData::GetUnlockedAppliancesWithBase(const std::string& baseApplianceID) const {
    return ValueOr(applianceDataByGroup, baseApplianceID);
}

WorldData::List<IngredientData> WorldData::GetAllIngredientData() const {
    return EntitiesOf(worldIngredients);
}

WorldData::List<IngredientData> WorldData::GetMarketIngredients() const {
    return EntitiesOf(worldIngredients, [](const IngredientData& ingredient) { return ingredient.IsMarketItem(); });
}

WorldData::List<LockData> WorldData::GetLocksWithReplayLevels() const {
    // Erasing works on this copy, so worldLocks keeps its full set of gates.
    List<LockData> locks = worldLocks;
    std::erase_if(locks, [](const auto& lock) { return lock->ReplayLevelIDs().empty(); });
    return locks;
}

int WorldData::CompareLevelID(const std::string& a, const std::string& b) const {
    // Ranks a level by its index in sortedLevels. An unknown ID gets -1, which is below the first
    // level's 0, so two unknown IDs tie. The search compares pointers, so both containers must
    // share the same LevelData objects.
    auto placeOf = [this](const std::string& levelID) {
        auto level = GetLevelByID(levelID);
        return level ? std::ranges::find(sortedLevels, level) - sortedLevels.begin() : -1;
    };
    return CompareValues(placeOf(a), placeOf(b));
}
