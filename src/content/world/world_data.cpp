/*
 * Saves and loads a whole world and rebuilds what follows from its data. Deserialize first reads
 * the plain values and the entity collections, then DeriveData builds the look-up maps, the nodes'
 * seen sets and the key total, and last GrantFreeItems changes the player's inventory. The derived
 * data is never written to the record, so it must be rebuilt whenever the collections are
 * replaced. The indexes share their objects with the main collections through shared pointers.
 */
#include "content/world/world_data.h"

#include "content/customers/customer_skin_data.h"
#include "content/customers/order_data.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/level_data.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "content/world/recipe_data.h"
#include "engine/core/format.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"
#include "progression/rewards/token_reward.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

// Each optional address is written under the key that Deserialize looks for, and left out when it
// has no value. A key renamed here must be renamed there too.
KeyedRecord WorldData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("worldIndex", worldIndex);
    record.Set("worldType", typeOfWorld);
    record.Set("oldWorld", isOldWorld);
    record.Set("mapBundle", mapBundleID);
    record.Set("map", mapAsset);
    record.Set("mapBGM", mapBGM);
    SerializeIfPresent(record, "worldLoadingTruck", worldLoadingTruck);
    SerializeIfPresent(record, "worldSelectPrefab", worldSelectTemplate);
    SerializeIfPresent(record, "mapPreviewBanner", mapPreviewBanner);
    SerializeIfPresent(record, "worldSelectSprite", worldSelectSprite);
    SerializeIfPresent(record, "kitchenDoor", worldKitchenDoor);
    record.Set("kitchen", worldKitchen.Serialize());
    record.Set("locks", SerializeObjectList(worldLocks));
    record.Set("nodes", SerializeObjectList(worldNodes));
    record.Set("appliances", SerializeEntityDataMap(worldAppliances));
    record.Set("ingredients", SerializeEntityDataMap(worldIngredients));
    record.Set("recipes", SerializeEntityDataMap(worldRecipes));
    record.Set("customers", SerializeEntityDataMap(customerSkins));
    record.Set("orders", SerializeEntityDataMap(worldOrders));
    record.Set("levelData", SerializeEntityDataMap(worldLevels));
    return record;
}

void WorldData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadFlatKeys(record);
    worldKitchen = CreateSerializedObject<KitchenData>(record, "kitchen");
    worldSelectSprite = CreateSerializedObjectIfPresent<ResourceAddress>(record, "worldSelectSprite");
    worldKitchenDoor = CreateSerializedObjectIfPresent<ResourceAddress>(record, "kitchenDoor");
    worldSelectTemplate = CreateSerializedObjectIfPresent<ResourceAddress>(record, "worldSelectPrefab");
    mapPreviewBanner = CreateSerializedObjectIfPresent<ResourceAddress>(record, "mapPreviewBanner");
    worldLoadingTruck = CreateSerializedObjectIfPresent<ResourceAddress>(record, "worldLoadingTruck");
    // Levels are read as a list because their order matters to CompareLevelID; DeriveData makes
    // the map by id from it.
    sortedLevels = DeserializeObjectList<LevelData>(record, "levelData");
    // Appliances have a reader of their own because the class to create depends on each element's
    // applianceType.
    ReadAppliances(record);
    worldIngredients = DeserializeEntityDataMap<IngredientData>(record, "ingredients");
    worldRecipes = DeserializeEntityDataMap<RecipeData>(record, "recipes");
    worldOrders = DeserializeEntityDataMap<OrderData>(record, "orders");
    customerSkins = DeserializeEntityDataMap<CustomerSkinData>(record, "customers");
    worldNodes = DeserializeObjectList<NodeData>(record, "nodes");
    worldLocks = DeserializeObjectList<LockData>(record, "locks");
    // Needs all the collections above. Granting follows it, so a world refused for a recipe cycle
    // gives the player nothing.
    DeriveData();
    GrantFreeItems();
}

void WorldData::ReadFlatKeys(const KeyedRecord& record) {
    // The index, type and old-world flag have defaults, but the map's bundle, asset and music are
    // required.
    worldIndex = GetValueForKey(record, "worldIndex", 0);
    typeOfWorld = GetValueForKey(record, "worldType", WorldType::Standard);
    isOldWorld = GetValueForKey(record, "oldWorld", false);
    mapBundleID = AssertValueForKey<std::string>(record, "mapBundle");
    mapAsset = AssertValueForKey<std::string>(record, "map");
    mapBGM = AssertValueForKey<std::string>(record, "mapBGM");
}

// Creates an appliance of the right class but leaves it unread: ReadAppliances must still call
// Deserialize on it. An unsupported type throws, so the result is never null.
std::shared_ptr<ApplianceData> WorldData::NewApplianceFor(const KeyedRecord& record) {
    auto kind = AssertValueForKey<ApplianceData::ApplianceType>(record, "applianceType");
    auto appliance = ApplianceData::CreateApplianceData(kind);
    if (!appliance) throw JsonError(Format("there is no appliance type {0}", EnumName(kind)));
    return appliance;
}

void WorldData::ReadAppliances(const KeyedRecord& record) {
    worldAppliances.clear();
    for (const JsonValue& element : RequireList(record, "appliances")) {
        auto appliance = NewApplianceFor(element.AsRecord());
        appliance->Deserialize(element.AsRecord());
        // The id is known only after Deserialize. try_emplace keeps an existing entry, and its
        // false flag reveals the duplicate.
        bool isNew = worldAppliances.try_emplace(appliance->ID(), appliance).second;
        if (!isNew) throw JsonError(Format("the appliance {0} is listed twice", appliance->ID()));
    }
}

// The order matters. DetermineSeen expands dishes into recipe steps, so the levels and both
// indexes must be ready and recipe cycles ruled out before the nodes are visited.
void WorldData::DeriveData() {
    worldLevels = CreateEntityDataMap(sortedLevels);
    IndexAppliances();
    IndexRecipes();
    RejectRecipeCycles();
    for (const auto& node : worldNodes) node->DetermineSeen(*this);
    CountKeys();
}

void WorldData::IndexAppliances() {
    applianceDataByGroup.clear();
    readyMadeGroupByOutput.clear();
    for (const auto& [applianceID, appliance] : worldAppliances) {
        // The first appliance of a base id creates its group, and later ones are added behind it.
        applianceDataByGroup[appliance->BaseApplianceID()].push_back(appliance);
        if (auto readyMade = std::dynamic_pointer_cast<ReadyMadeApplianceData>(appliance)) {
            // Where several ready-made appliances give the same output, the group of the first one
            // visited is kept.
            readyMadeGroupByOutput.try_emplace(readyMade->OutputIngredient(), readyMade->BaseApplianceID());
        }
    }
}

void WorldData::IndexRecipes() {
    worldRecipesByOutputIngredient.clear();
    // Assignment lets the last recipe visited win: if two recipes both yield an omelette, only the
    // later one is found by that output, though both stay in worldRecipes.
    for (const auto& [recipeID, recipe] : worldRecipes)
        worldRecipesByOutputIngredient[recipe->OutputIngredient()] = recipe;
}

// Counts rewards, not amounts: each key token reward adds one. Two levels with one key reward each
// give a total of 2. Rewards of other kinds fail the cast or the type test and are skipped.
void WorldData::CountKeys() {
    totalKeyCount = 0;
    for (const auto& level : sortedLevels) {
        for (const auto& reward : level->FirstCompleteRewards()) {
            auto token = std::dynamic_pointer_cast<TokenReward>(reward);
            if (token && token->RewardTokenType() == TokenType::Key) ++totalKeyCount;
        }
    }
}

// Const because the world itself stays as it is; what changes is the player's inventory in the
// data manager.
void WorldData::GrantFreeItems() const {
    auto grantIfFree = [](const MarketEntity& item) {
        // The unlock test keeps an item the player already has from being added again when the
        // world is next loaded.
        if (!item.IsUnlocked() && !item.HasPurchaseCost())
            ServiceLocator::Get<DataManager>()->AddInventoryItems(item.ID(), 1);
    };
    for (const auto& [applianceID, appliance] : worldAppliances) grantIfFree(*appliance);
    for (const auto& [ingredientID, ingredient] : worldIngredients) grantIfFree(*ingredient);
}
