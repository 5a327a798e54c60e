/*
 * Works out everything one level can call for and keeps it in four sets. The constructor does all
 * the work: it looks up the level, prepares the pictures if asked, and then runs
 * BuildIngredientTree on each requested dish. That function calls itself for the inputs of a
 * recipe and fills the sets on the way down. The other public methods only read the result.
 */
#include "kitchen/scene/kitchen_setup_data.h"

#include "app/streaming/sprite_resource.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"

namespace {

/// Of several appliances that make the ingredient, the last.
std::shared_ptr<ApplianceData> FindReadyMadeAppliance(const WorldData& world, const std::string& ingredientID) {
    std::shared_ptr<ApplianceData> found;
    for (const auto& appliance : world.GetAllApplianceData()) {
        const auto readyMade = std::dynamic_pointer_cast<ReadyMadeApplianceData>(appliance);
        if (readyMade && readyMade->OutputIngredient() == ingredientID) found = appliance;
    }
    return found;
}

// The elements must be pointers to something with an ID(). An empty set still gives its heading
// line.
template <class Records>
std::string Listing(const char* heading, const Records& records) {
    std::string text = std::string(heading) + "\n";
    for (const auto& record : records) text += "\t" + record->ID() + "\n";
    return text;
}

} // namespace

// The initialiser of level reads the member world, which is declared before it and so is already
// set. The parameter worldData has been moved from by then.
KitchenSetupData::KitchenSetupData(std::shared_ptr<WorldData> worldData, const std::string& levelID, bool isReplayLevel,
                                   bool isGameplay)
    : world(std::move(worldData)), level(world ? world->GetLevelByID(levelID) : nullptr), isReplayLevel(isReplayLevel) {
    // A null world ends here too, because level is then null as well.
    if (!level) throw std::invalid_argument("Cannot set up a kitchen for the unknown level " + levelID);
    if (isGameplay) {
        const KitchenData& art = world->WorldKitchen();
        outsideSprite = std::make_shared<SpriteResource>(KitchenBundleID(), art.KitchenOutside());
        backgroundSprite = std::make_shared<SpriteResource>(KitchenBundleID(), art.KitchenBackground());
        foregroundSprite = std::make_shared<SpriteResource>(KitchenBundleID(), art.KitchenForeground());
    }
    for (const std::string& dish : world->GetRequestIngredientsForLevel(levelID)) BuildIngredientTree(dish);
}

// An ingredient is made by a recipe, made by a ready-made appliance, or stocked, tested in that
// order. The recursion has no check for ingredients already on the path, so recipes must not lead
// back to their own output.
void KitchenSetupData::BuildIngredientTree(const std::string& ingredientID) {
    const auto ingredient = world->GetIngredientByID(ingredientID);
    // An unknown ID is skipped along with everything below it.
    if (!ingredient) return;
    allIngredients.insert(ingredient);

    if (const auto recipe = world->GetRecipeByFinalIngredientID(ingredientID)) {
        requiredRecipes.insert(recipe);
        RequireApplianceGroup(recipe->RecipeBaseAppliance());
        for (const std::string& input : recipe->RecipeIngredients()) BuildIngredientTree(input);
        if (!recipe->CanBurn()) return;
        // Burnt food joins only the full set. It is not walked, so it adds no recipe, appliance or
        // stock.
        if (const auto burnt = world->GetIngredientByID(recipe->BurntOutput())) allIngredients.insert(burnt);
    } else if (const auto appliance = FindReadyMadeAppliance(*world, ingredientID)) {
        RequireApplianceGroup(appliance->BaseApplianceID());
    } else {
        stockIngredients.insert(ingredient);
    }
}

void KitchenSetupData::RequireApplianceGroup(const std::string& baseApplianceID) {
    for (const auto& appliance : world->GetUnlockedAppliancesWithBase(baseApplianceID)) {
        requiredAppliances.insert(appliance);
    }
}

std::string KitchenSetupData::KitchenBundleID() const {
    return world->ID() + "_kitchen";
}

// Null when the set-up was built without gameplay, as with the other two pictures.
std::shared_ptr<const Sprite> KitchenSetupData::OutsideSprite() const {
    return outsideSprite ? outsideSprite->Get() : nullptr;
}

std::shared_ptr<const Sprite> KitchenSetupData::BackgroundSprite() const {
    return backgroundSprite ? backgroundSprite->Get() : nullptr;
}

std::shared_ptr<const Sprite> KitchenSetupData::ForegroundSprite() const {
    return foregroundSprite ? foregroundSprite->Get() : nullptr;
}

std::string KitchenSetupData::ToString() const {
    return Listing("Ingredients:", allIngredients) + Listing("Stocked Ingredients:", stockIngredients) +
           Listing("Recipes:", requiredRecipes) + Listing("Appliances:", requiredAppliances);
}
