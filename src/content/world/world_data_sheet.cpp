/*
 * Fills a WorldData from a set of spreadsheet tabs. The World tab is a single record with the
 * world's own values, while each other tab is a list with one record per row. ReadTab turns rows
 * into objects, and the results go into maps by entity or into lists where row order matters, such
 * as nodes and levels. DeriveData runs last, when every tab has been read.
 */
#include "content/customers/customer_skin_data.h"
#include "content/customers/order_data.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/level_data.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

// These names are the keys looked up in the tabs record, so they must match the sheet's tab names
// exactly.
constexpr auto WORLD_SHEET_ID = "World";
constexpr auto INGREDIENT_SHEET_ID = "Ingredients";
constexpr auto APPLIANCE_SHEET_ID = "Appliances";
constexpr auto RECIPE_SHEET_ID = "Recipes";
constexpr auto ORDER_SHEET_ID = "Orders";
constexpr auto CUSTOMER_SHEET_ID = "Customers";
constexpr auto NODE_SHEET_ID = "Nodes";
constexpr auto GATES_SHEET_ID = "Gates";
constexpr auto LEVELS_SHEET_ID = "Levels";
constexpr auto REPLAY_LEVEL_SHEET_ID = "Replays";

/// Fills one record per row. `newRecordFor` makes the empty record, or gives null to pass the row over.
template <class Factory>
auto ReadTab(const KeyedRecord& tabs, std::string_view tab, Factory newRecordFor) {
    // The element type is whatever pointer the factory returns, so one function serves plain
    // records and those whose class depends on the row.
    std::vector<std::invoke_result_t<Factory, const KeyedRecord&>> records;
    for (const JsonValue& row : RequireList(tabs, tab)) {
        auto record = newRecordFor(row.AsRecord());
        if (!record) continue;
        record->DeserializeFromSheet(row.AsRecord());
        records.push_back(std::move(record));
    }
    return records;
}

// Shorthand for tabs where every row becomes a plain T and none is passed over.
template <class T>
std::vector<std::shared_ptr<T>> ReadTab(const KeyedRecord& tabs, std::string_view tab) {
    return ReadTab(tabs, tab, [](const KeyedRecord&) { return std::make_shared<T>(); });
}

// A row without a recipeType counts as manual. Any other type gives null, which makes ReadTab
// leave the row out, so such recipes never reach worldRecipes.
std::shared_ptr<RecipeData> NewRecipeIfManual(const KeyedRecord& row) {
    using enum RecipeData::RecipeType;
    return GetValueForKey(row, "recipeType", ManualRecipe) == ManualRecipe ? std::make_shared<RecipeData>() : nullptr;
}

// The bundle comes first and the address second. Both are strings, so swapping the column
// arguments would compile and go unnoticed.
ResourceAddress ReadAddressColumns(const KeyedRecord& row, std::string_view bundleColumn,
                                   std::string_view addressColumn) {
    return {AssertValueForKey<std::string>(row, bundleColumn), AssertValueForKey<std::string>(row, addressColumn)};
}

} // namespace

void WorldData::DeserializeFromSheet(const KeyedRecord& tabs) {
    const KeyedRecord& row = RequireRecord(tabs, WORLD_SHEET_ID);
    EntityData::DeserializeFromSheet(row);
    // The same World row feeds the base class, the flat keys, the kitchen and the addresses, so
    // column names must not clash between them.
    ReadFlatKeys(row);
    worldKitchen.DeserializeFromSheet(row);
    ReadSheetAddresses(row);

    worldIngredients = CreateEntityDataMap(ReadTab<IngredientData>(tabs, INGREDIENT_SHEET_ID));
    worldAppliances = CreateEntityDataMap(ReadTab(tabs, APPLIANCE_SHEET_ID, NewApplianceFor));
    worldRecipes = CreateEntityDataMap(ReadTab(tabs, RECIPE_SHEET_ID, NewRecipeIfManual));
    worldOrders = CreateEntityDataMap(ReadTab<OrderData>(tabs, ORDER_SHEET_ID));
    customerSkins = CreateEntityDataMap(ReadTab<CustomerSkinData>(tabs, CUSTOMER_SHEET_ID));
    worldNodes = ReadTab<NodeData>(tabs, NODE_SHEET_ID);
    worldLocks = ReadTab<LockData>(tabs, GATES_SHEET_ID);
    sortedLevels = ReadTab<LevelData>(tabs, LEVELS_SHEET_ID);
    // Replay levels go after the regular ones, so CompareLevelID ranks each of them behind every
    // regular level.
    for (auto& replay : ReadTab<LevelData>(tabs, REPLAY_LEVEL_SHEET_ID)) sortedLevels.push_back(replay);
    DeriveData();
}

void WorldData::ReadSheetAddresses(const KeyedRecord& row) {
    mapPreviewBanner = ReadAddressColumns(row, "mapPreviewBannerBundle", "mapPreviewBannerAddress");
    worldSelectSprite = ReadAddressColumns(row, "worldSelectSpriteBundle", "worldSelectSpriteAddress");
    worldSelectTemplate = ReadAddressColumns(row, "worldSelectPrefabBundle", "worldSelectPrefabAddress");
    worldLoadingTruck = ReadAddressColumns(row, "worldLoadingTruckBundle", "worldLoadingTruckAddress");
    // The door is optional, and without the column worldKitchenDoor is not set here. Its bundle is
    // the map's, so mapBundleID must have its value before this runs.
    if (row.Contains("kitchenDoor"))
        worldKitchenDoor.emplace(mapBundleID, AssertValueForKey<std::string>(row, "kitchenDoor"));
}
