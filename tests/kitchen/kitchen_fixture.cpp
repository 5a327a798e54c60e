/*
 * Builds a small diner world out of records, loads it into the game's data services and starts the
 * real kitchen scene on it. Short helpers make the records, World lays them over the world file
 * from the assets, and the constructor hands the result over before the scene loads. Static data,
 * tutorials and remote values are changed before the services start, and the world is in place
 * before the level data is made from it. Once the level runs, the other methods put items straight
 * into the chef's hands and use stations at once, so a test need not wait for walking or cooking.
 */
#include "kitchen_fixture.h"

#include "drive/tutorial_follower.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "kitchen/scene/kitchen_setup_data.h"

namespace {

constexpr auto LEVEL_ID = "test_level";
// World makes an ingredient and a one-dish order from each of these ids, and LevelRecord lists
// them as wildcard orders. A dish added here also needs a recipe or a ready-made appliance in
// World before it can be cooked.
const Names DISHES{"fried", "ab", "ac", "bde", "deluxe", "tea"};

KeyedRecord Address(const char* bundle, const char* file) {
    return {{"assetBundle", bundle}, {"fileAddress", file}};
}

// Takes the level by value, adds a price and a delivery cost of 0 and a sprite, and wraps it as a
// list with one entry, because records keep their levels under "upgradeLevels" as a list.
JsonList FreeUpgradeLevel(KeyedRecord level) {
    const KeyedRecord free{{"currency", "soft_currency"}, {"amount", 0}};
    level.SetAll({{"cost", free}, {"delivery", free}, {"sprite", Address("diner_food", "atlas_diner_food/Egg_1")}});
    return {std::move(level)};
}

// The defaults suit items that need no worth or place of their own: "ash" is built from its id
// alone and so gets a value of 0 and slot 0.
KeyedRecord Ingredient(const std::string& id, int value = 0, const char* place = "Fridge", int slot = 0) {
    return {{"id", id},
            {"levelSlotType", place},
            {"levelSlot", slot},
            {"upgradeLevels", FreeUpgradeLevel({{"levelValue", value}})}};
}

// The extra keys are merged last. The urn uses them to become a ready-made appliance, while the
// pan and the mixer pass none.
KeyedRecord Appliance(const char* id, int slot, int value, float levelTime, const KeyedRecord& more = {}) {
    KeyedRecord appliance{{"id", id},
                          {"applianceBase", id},
                          {"levelSlot", slot},
                          {"applianceValue", value},
                          {"applianceView", Address("diner_kitchen", "diner_griddle")},
                          {"upgradeLevels", FreeUpgradeLevel({{"skin", "level1"}, {"levelTime", levelTime}})}};
    appliance.SetAll(more);
    return appliance;
}

// The output doubles as the recipe's id, so two recipes for one dish would share an id. Only
// "fried" passes a burn time; the mixer's recipes keep 0.
KeyedRecord Recipe(const Names& inputs, const char* appliance, const char* output, float cookTime, float burnTime = 0) {
    return {{"id", output},         {"inputs", inputs},     {"appliance", appliance}, {"outputIngredient", output},
            {"cookTime", cookTime}, {"burnTime", burnTime}, {"burnOutput", "ash"}};
}

// Equal bounds for the patience leave no spread, so timing in the tests does not vary from
// customer to customer.
KeyedRecord Order(const std::string& id, const Names& dishes) {
    return {{"id", id},         {"orderComponents", dishes}, {"patience", KeyedRecord{{"min", 20}, {"max", 20}}},
            {"baseReward", 12}, {"tipReward", 15},           {"defaultCustomer", "customer_diner_1"}};
}

KeyedRecord LevelRecord(const KitchenFixture::Level& level) {
    KeyedRecord record{{"id", LEVEL_ID},
                       {"openSeats", level.seats},
                       {"spawnTime", level.spawnTime},
                       {"orderQueue", level.orders},
                       {"wildcardOrders", DISHES},
                       {"rules", level.rules},
                       {"validBoosters", JsonList()}};
    // Merged after the defaults, so a test can add keys such as "firstTimeRewards" or give its own
    // value for one set above, as the setup test does with an empty "wildcardOrders".
    record.SetAll(level.more);
    return record;
}

KeyedRecord World(const KitchenFixture::Level& level) {
    JsonList ingredients{Ingredient("a", 10, "Fridge", 1), Ingredient("b", 20, "Fridge", 2),
                         Ingredient("c", 30, "Fridge", 3), Ingredient("d", 40, "Shelf", 1),
                         Ingredient("e", 50, "Shelf", 2),  Ingredient("ash")};
    JsonList orders{Order("tea_and_fried", {"tea", "fried"})};
    for (const std::string& dish : DISHES) {
        // Finished dishes are ingredients too. That is what lets "fried" be the pan's output and
        // an input of "deluxe" at once.
        ingredients.emplace_back(Ingredient(dish, 7));
        orders.emplace_back(Order(dish, {dish}));
    }
    // Tea has no recipe below: the urn names its own output and makes it without inputs.
    const KeyedRecord readyMade{{"applianceType", "ReadyMadeAppliance"}, {"outputIngredient", "tea"}, {"cookTime", 3}};

    // Keys that are not set below keep what the file holds, so the room and the rest of the
    // world's data come from the real diner.
    KeyedRecord world = Json::ParseRecord(Assets::ReadData("worlds/diner.json").value());
    world.SetAll({{"oldWorld", level.oldWorld},
                  {"ingredients", ingredients},
                  {"orders", orders},
                  {"appliances", JsonList{Appliance("pan", 1, 0, 1), Appliance("mixer", 2, 5, 1),
                                          Appliance("urn", 3, 0, 3, readyMade)}},
                  {"recipes", JsonList{Recipe({"a"}, "pan", "fried", 2, 4), Recipe({"a", "b"}, "mixer", "ab", 1),
                                       Recipe({"a", "c"}, "mixer", "ac", 1), Recipe({"b", "d", "e"}, "mixer", "bde", 1),
                                       Recipe({"fried", "e"}, "mixer", "deluxe", 1)}},
                  {"levelData", JsonList{LevelRecord(level)}},
                  {"nodes", JsonList{KeyedRecord{{"id", "node"}, {"levels", Names{LEVEL_ID}}}}},
                  {"locks", JsonList()}});
    return world;
}

} // namespace

KeyedRecord KitchenFixture::Rule(const std::string& type, const char* condition, int limit) {
    // The type of the limit follows from the rule: "time" gives "float", "currency" gives "long",
    // and others, such as "served", give "int".
    const char* limitType = type == "time" ? "float" : type == "currency" ? "long" : "int";
    return {{"ruleType", type}, {"limitType", limitType}, {"condition", condition}, {"limit", limit}};
}

KitchenFixture::KitchenFixture() : KitchenFixture(Level()) {}

KitchenFixture::KitchenFixture(const Level& level) {
    ChangeContent("static_data.json", {{"trashUsageCost", 15},
                                       {"tipRewardScalar", 0.5},
                                       {"customerPatienceScalar", 0},
                                       {"candyPatienceThreshold", 0.75},
                                       {"feverLimit", 1.5},
                                       {"feverDuration", 3}});
    ChangeContent("tutorials.json", {{"maplessLevels", JsonList()}, {"tutorialSegments", level.lessons}});
    // Remote values have to be text, whatever the record's type suggests, and are set before the
    // services start so that they are there from the first read.
    for (const auto& [key, text] : level.remote) SetRemoteValue(key, text.As<std::string>());
    StartServices();
    if (!level.triggeredTutorials) MarkTriggeredTutorialsDone();
    Data().LoadWorldData(World(level));
    LoadWorld("diner");
    for (const std::string& flag : level.flags) Data().SetPlayerFlag(flag);

    // The scene is loaded by name, so its builder has to be registered first.
    Scenes::Get().Register("Kitchen", BuildKitchenScene);
    Scenes::Get().Load("Kitchen");
    kitchen = Scenes::Get().FindComponent<KitchenController>();
    // The listeners are tied to this fixture, which is how the destructor can remove them with
    // RemoveAll. They are added before setup, so nothing raised from there on is missed.
    kitchen->OnContinueOffered.Add(this, [this] { ++continuesOffered; });
    kitchen->OnLevelFinished.Add(this, [this](std::shared_ptr<LevelReport> report) { reports.push_back(report); });
    kitchen->Initialize();
    kitchen->SetupKitchen(std::make_shared<KitchenSetupData>(Data().CurrentWorld(), LEVEL_ID, false, true), {});
    RunFrames();
    kitchen->StartLevel();
}

KitchenFixture::~KitchenFixture() {
    // An EXPECT, because the fatal ASSERT macros of GoogleTest cannot be used in a destructor. A
    // test that provokes errors on purpose has to empty the list first.
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // The engine quits after this fixture's fields are gone, and a success popup still open books its level then.
    if (kitchen) {
        kitchen->OnContinueOffered.RemoveAll(this);
        kitchen->OnLevelFinished.RemoveAll(this);
    }
}

// Searches the fridge first, then the shelf. An id without a slot throws, so a misspelt one ends
// the test at this call instead of handing back a null slot.
IngredientSlot& KitchenFixture::Stock(const std::string& ingredientID) const {
    for (const auto* slots : {&kitchen->FridgeIngredientSlots(), &kitchen->ShelfIngredientSlots()}) {
        for (const auto& slot : *slots) {
            if (slot->IngredientID() == ingredientID) return *slot;
        }
    }
    throw std::invalid_argument("Not in stock: " + ingredientID);
}

void KitchenFixture::Hold(const Names& ingredientIDs) {
    // Both hands are emptied first, so the result depends on the given ids alone. Whatever she
    // held before is discarded, and an empty list just clears her hands.
    Chef().EmptyHands(ChefHand::Both);
    for (const std::string& id : ingredientIDs) {
        Chef().AddItem(std::make_shared<IngredientInstance>(id, id == "ash"));
        // Gives each item its own pick-up time. Without the step, two items would share one, and
        // stations that choose by age could not tell them apart.
        clock->Advance(1);
    }
}

Names KitchenFixture::Held() const {
    return IDsOf(Chef().GetHeldIngredients());
}

void KitchenFixture::Serve(size_t seat) {
    // Waits for a customer who still wants something, since one who is done may still be in the
    // seat. If none comes in time, the assertion leaves only this method and the calling test goes
    // on.
    ASSERT_TRUE(RunUntil([&] { return Seat(seat).IsFilled() && !Seat(seat).GetCustomerInstance()->IsCompleted(); }));
    for (const OrderPtr& order : Seat(seat).GetCustomerInstance()->Orders()) {
        // Each dish is made from nothing and replaces what she holds. For "tea_and_fried" she
        // brings the tea, then the fried dish, in two visits.
        Hold({order->IngredientID()});
        Use(Seat(seat));
    }
}

void KitchenFixture::UsePowerUp(const std::string& powerUpID) {
    // One is added first, so the call works whatever the inventory held before.
    Data().AddInventoryItems(powerUpID, 1);
    kitchen->UseItem(powerUpID);
}

// Keeps the order and the duplicates of the list, so tests can compare hands such as "a", "a"
// exactly.
Names IDsOf(const IngredientList& items) {
    Names ids;
    for (const IngredientPtr& item : items) ids.push_back(item->IngredientID());
    return ids;
}
