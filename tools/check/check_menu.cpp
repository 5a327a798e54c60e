/*
 * Checks what a world's kitchen cooks and sells: ingredients, appliances, recipes, orders and
 * customers. Each record's ID leads to the object that the world built from it, and that object is
 * checked, with the raw record at hand where costs are needed. Ingredients and appliances also
 * claim places in the kitchen from one shared tally, which finds slots that do not exist or are
 * used twice.
 */
#include <algorithm>

#include "app/pn_constants.h"
#include "check/expectations.h"
#include "check/world_under_check.h"
#include "content/customers/order_data.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/recipe_data.h"

// The world's look-ups log what they cannot find, which reports it.

using Position = IngredientData::KitchenIngredientPosition;

namespace {

/// Hands out the kitchen's slots, each at most once.
class Slots {
public:
    // Keeps a reference, so the arrangement has to outlive this object.
    explicit Slots(const KeyedRecord& arrangement) : arrangement(arrangement) {}

    void Take(const Place& place, std::string_view kind, int slot) {
        // Slots are numbered from 1, so the size of the list is also the last valid number.
        const auto count = std::ssize(arrangement.ListAt(kind));
        place.Expect(slot >= 1 && slot <= count, "\"{0}\" has the slots 1 to {1}, and no slot {2}", kind, count, slot);
        // The kind is part of the entry, as in \"shelf 2\", so the same number on the shelf and in
        // the fridge does not clash.
        place.Expect(taken.insert(Format("{0} {1}", kind, slot)).second, "slot {0} of \"{1}\" is already taken", slot,
                     kind);
    }

private:
    const KeyedRecord& arrangement;
    OrderedSet<std::string> taken;
};

void CheckUpgrades(const Place& place, const WorldData& world, const MarketEntity& item, const KeyedRecord& record) {
    place.Expect(item.UpgradeLevelCount() > 0, "has no \"upgradeLevels\"");
    for (const JsonValue& level : record.ListAt("upgradeLevels")) {
        const KeyedRecord& cost = level.AsRecord().RecordAt("cost");
        // A free upgrade needs no currency, so the currency is checked only when the amount is not
        // zero.
        if (cost.Get<int64_t>("amount") != 0) ExpectCurrency(place, cost.Get<std::string>("currency"));
    }
    // Recommendations are counted from 0 here, whereas an appliance's level data is counted from
    // 1. An empty ID means no level is recommended.
    for (int level = 0; level < item.UpgradeLevelCount(); ++level) {
        if (const auto levelID = item.GetRecommendationLevel(level); !levelID.empty()) world.GetLevelByID(levelID);
    }
}

void CheckAppliance(const Place& place, const WorldData& world, const ApplianceData& appliance) {
    place.Expect(!appliance.BaseApplianceID().empty(), "has no \"applianceBase\"");
    // Only a ready-made appliance names an output of its own, which must exist.
    if (auto* readyMade = dynamic_cast<const ReadyMadeApplianceData*>(&appliance)) {
        world.GetIngredientByID(readyMade->OutputIngredient());
        // The time is asked for in different places: an old world needs it on the ready-made
        // appliance, a newer one on each upgrade level below.
        place.Expect(!world.IsOldWorld() || readyMade->CookTime() > 0, "needs a positive \"cookTime\"");
    }
    const KeyedRecord view = ExpectBundleFile(place, appliance.ApplianceView());
    for (int level = 1; level <= appliance.UpgradeLevelCount(); ++level) {
        const auto upgrade = appliance.GetApplianceLevelData(level);
        // Each upgrade level has its own skin, so the view must hold them all and not just the
        // first.
        place.Expect(view.RecordAt("skins").Contains(upgrade->ApplianceSkinID()), "its view has no skin \"{0}\"",
                     upgrade->ApplianceSkinID());
        place.Expect(world.IsOldWorld() || upgrade->ApplianceLevelTime() > 0,
                     "needs a positive \"levelTime\" at level {0}", level);
    }
}

/// Whatever is cooked with or ordered must be made somewhere, or stand on a shelf or in the fridge.
void ExpectObtainable(const Place& place, const WorldData& world, const std::string& ingredientID) {
    const auto ingredient = world.GetIngredientByID(ingredientID);
    // An ingredient that is not basic passes without a slot. A basic one must have a place, and an
    // unknown one has already been logged by the look-up.
    if (!ingredient || !world.IsBasicIngredient(ingredientID)) return;
    place.Expect(ingredient->IngredientPlacementSlot() != Position::Unspecfied, "nothing makes or stocks \"{0}\"",
                 ingredientID);
}

void CheckRecipe(const Place& place, const WorldData& world, const RecipeData& recipe) {
    const auto& inputs = recipe.RecipeIngredients();
    place.Expect(!inputs.empty() && inputs.size() <= PNConstants::RECIPE_MAX_INPUT_COUNT, "needs 1 to {0} inputs",
                 PNConstants::RECIPE_MAX_INPUT_COUNT);
    for (const std::string& input : inputs) ExpectObtainable(place, world, input);
    world.GetIngredientByID(recipe.OutputIngredient());
    world.GetFirstApplianceInGroup(recipe.RecipeBaseAppliance());
    // The burnt output is looked up only for a recipe that can burn.
    if (recipe.CanBurn()) world.GetIngredientByID(recipe.BurntOutput());

    // An appliance starts as soon as its inputs match a recipe, so the larger one could not be relied on.
    for (const auto& other : world.GetRecipes()) {
        // Skips the recipe itself, compared by address, and those on other appliances, which
        // cannot compete for the same inputs.
        if (other.get() == &recipe || other->RecipeBaseAppliance() != recipe.RecipeBaseAppliance()) continue;
        // With one recipe of bun and another of bun and patty, the first is reported, since it
        // would start before the patty arrives. Seen from the second the check passes, as the
        // first lacks the patty. Equal inputs are reported from both sides.
        place.Expect(!other->ContainsIngredients(inputs), "its inputs are all inputs of \"{0}\" on the same appliance",
                     other->ID());
    }
}

void CheckOrder(const Place& place, const WorldData& world, const OrderData& order) {
    place.Expect(!order.OrderIngredientIDs().empty(), "asks for nothing");
    for (const std::string& dish : order.OrderIngredientIDs()) ExpectObtainable(place, world, dish);
    const auto& patience = order.MaximumPatienceRange();
    // A range of zero width is allowed and gives the order a fixed patience.
    place.Expect(patience.Minimum() > 0 && patience.Range() >= 0, "needs a positive range of \"patience\"");
    world.GetCustomerSkinDataByID(order.DefaultCustomerID());
}

std::string IDOf(const KeyedRecord& record) {
    return record.Get<std::string>("id");
}

} // namespace

void CheckMenu(const WorldUnderCheck& subject) {
    const WorldData& world = subject.world;
    // Shared by the ingredient and appliance passes, and new for each world, so worlds do not take
    // slots from one another.
    Slots slots(subject.arrangement);
    subject.place.ForEachRecord(subject.record, "ingredients", [&](const Place& place, const KeyedRecord& record) {
        const auto ingredient = world.GetIngredientByID(IDOf(record));
        CheckUpgrades(place, world, *ingredient, record);
        const Position position = ingredient->IngredientPlacementSlot();
        // Without a position there is no slot to claim. Whether the ingredient needs one is
        // decided where a recipe or an order uses it.
        if (position == Position::Unspecfied) return;
        slots.Take(place, position == Position::Shelf ? "shelf" : "fridge", ingredient->PlacementSlotIndex());
    });
    subject.place.ForEachRecord(subject.record, "appliances", [&](const Place& place, const KeyedRecord& record) {
        const auto appliance = world.GetApplianceByID(IDOf(record));
        CheckUpgrades(place, world, *appliance, record);
        CheckAppliance(place, world, *appliance);
        slots.Take(place, "appliances", appliance->ApplianceSlot());
    });
    subject.place.ForEachRecord(subject.record, "recipes", [&](const Place& place, const KeyedRecord& record) {
        CheckRecipe(place, world, *world.GetRecipeByID(IDOf(record)));
    });
    subject.place.ForEachRecord(subject.record, "orders", [&](const Place& place, const KeyedRecord& record) {
        CheckOrder(place, world, *world.GetOrderByID(IDOf(record)));
    });
    subject.place.ForEachRecord(subject.record, "customers", [&](const Place& place, const KeyedRecord& record) {
        // The unlock level is optional, so only a level that is named has to exist.
        if (const auto level = record.Get<std::string>("unlockLevel"); !level.empty()) ExpectLevel(place, level);
    });
}
