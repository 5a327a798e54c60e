/*
 * Builds the small game that the progression tests run on. The JSON texts below describe worlds,
 * tasks, achievements, products, a shop and offers, and the constructor puts them in place of the
 * real content before a test starts the services. Static data and resources are changed key by
 * key, the other content is replaced as whole files. Ids tie the texts together, so one renamed in
 * one text has to be renamed wherever another text or a test uses it. The tests also rely on the
 * exact amounts, so a change of a number here moves results there.
 */
#include "progression/progression_fixture.h"

#include <filesystem>

#include "content/rules/level_report.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace {

/// All three worlds are this one; "@" stands for the world's id.
constexpr auto WORLD = R"({
    "id": "@", "displayName": "World_Diner_Name", "kitchen": {}, "customers": [],
    "worldSelectSprite": {"assetBundle": "common", "fileAddress": "atlas_icons/Icon_Map"},
    "appliances": [{"id": "@_pan", "applianceBase": "pan", "applianceView": {}, "lvl2Recommend": "@_1", "upgradeLevels": [
        {"cost": {}, "delivery": {}, "sprite": {}},
        {"cost": {"currency": "soft_currency", "amount": 750}, "delivery": {"amount": 60}, "sprite": {"fileAddress": "Pan_2"}},
        {"cost": {"currency": "soft_currency", "amount": 6000}, "delivery": {"amount": 60}, "sprite": {}}]}],
    "ingredients": [
        {"id": "@_egg", "marketItem": true, "lvl2Recommend": "@_2", "upgradeLevels": [
            {"cost": {}, "delivery": {}, "sprite": {}},
            {"cost": {"currency": "hard_currency", "amount": 2}, "delivery": {"amount": 1}, "sprite": {}}]},
        {"id": "@_bread", "upgradeLevels": [{"cost": {}, "delivery": {}, "sprite": {}}]},
        {"id": "@_fried", "upgradeLevels": [{"cost": {}, "delivery": {}, "sprite": {}}]}],
    "recipes": [{"id": "fry", "inputs": ["@_egg"], "appliance": "pan", "outputIngredient": "@_fried"},
                {"id": "stack", "inputs": ["@_fried", "@_bread"], "appliance": "board", "outputIngredient": "@_toast"}],
    "orders": [{"id": "toast", "orderComponents": ["@_toast"], "patience": {}}],
    "nodes": [{"id": "@_start", "levels": ["@_1", "@_2"]}, {"id": "@_end", "levels": ["@_3"]}],
    "locks": [{"id": "@_gate", "replayLevels": []}],
    "levelData": [
        {"id": "@_1", "orderQueue": ["toast"], "wildcardOrders": [], "validBoosters": [], "rules": [], "firstTimeRewards": [
            {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 50},
            {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 5},
            {"rewardType": "worldToken", "rewardID": "Key", "rewardAmount": 1}]},
        {"id": "@_2", "orderQueue": [], "wildcardOrders": [], "validBoosters": [], "rules": [],
         "levelAdBonus": {"adBonus": "AdPercent", "adAmount": 0.5},
         "firstTimeRewards": [{"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 50}]},
        {"id": "@_3", "orderQueue": [], "wildcardOrders": [], "validBoosters": [], "rules": [],
         "levelAdBonus": {"adBonus": "AdStatic", "adAmount": 25}}]
})";

/// What is not here, such as the currencies and the power-ups, is the real game's.
constexpr auto STATIC_DATA = R"({
    "defaultWorld": "one",
    "initialCurrency": {"soft_currency": 300, "hard_currency": 10}, "initialInventory": {"lives": 5},
    "feverLimit": 5, "hardToSoftConversion": 100, "marketPriceMultiplier": 1, "marketItemDeliveryTimeMultiplier": 1,
    "defaultMarketTimerSpeedUpTime": 60,
    "marketTimerSpeedUpTimes": [{"costRange": {"min": 0, "max": 500}, "timeReduction": 300},
                                {"costRange": {"min": 501, "max": 5000}, "timeReduction": 900}],
    "watch&EarnMaxUse": 3, "watch&EarnCooldown": 86400, "allTaskRewardCount": 2,
    "dayResetOffset": 0, "dailyRewardCooldown": 86400,
    "converters": [
        {"id": "livesReplenisher", "isAutomated": true, "stoppingCondition": "full", "converterLevels": [
            {"inputs": [{"type": "time", "conversions": {"lives": 1800}}],
             "outputs": [{"type": "item", "conversions": {"lives": 1}, "limits": {"lives": 5}}]}]},
        {"id": "candyMachine", "upgradeID": "candyMachine", "stoppingCondition": "Convertable", "converterLevels": [
            {"inputs": [{"type": "time", "conversions": {"candy": 600}}],
             "outputs": [{"type": "item", "conversions": {"candy": 3}, "limits": {"candy": 10}}]},
            {"inputs": [{"type": "time", "conversions": {"candy": 600}}],
             "outputs": [{"type": "item", "conversions": {"candy": 6}, "limits": {"candy": 20}}]}]},
        {"id": "candyMachineSpeedUp", "converterLevels": [
            {"inputs": [{"type": "currency", "conversions": {"hard_currency": 2}}],
             "outputs": [{"type": "time", "conversions": {"candy": 400}}]}]}]
})";

// The tasks serve and serve_more differ only in their id, so a test may let either be drawn and
// still know its type, goal and reward. The task streak starts over after one lost level, and its
// multiReward comes to 1 + 2 = 3 hard currency. The task tips carries a showFlag, which sets it
// apart from the tasks that need no flag.
constexpr auto TASKS = R"({"taskData": [
    {"id": "serve", "type": "ServeCustomers", "trackedValue": "CustomerServed", "targetAmount": 10, "weight": 1, "icon": {},
     "taskReward": {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 7}},
    {"id": "serve_more", "type": "ServeCustomers", "trackedValue": "CustomerServed", "targetAmount": 10, "weight": 1, "icon": {},
     "taskReward": {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 7}},
    {"id": "streak", "type": "ClearLevels", "trackedValue": "LevelsCompleted", "targetAmount": 4, "weight": 1, "icon": {},
     "resetValue": "LevelsLost", "resetAmount": 1,
     "taskReward": {"rewardType": "multiReward", "rewards": [
        {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 1},
        {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 2}]}},
    {"id": "tips", "type": "EarnCurrency", "trackedValue": "TipsEarned", "targetAmount": 50, "weight": 1, "icon": {},
     "showFlag": "TipsEnabled", "taskReward": {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 7}}
]})";

// The sort order differs from the order of the records: famous has 1 but stands after regular with
// 2. Both follow CustomerServed, at 10 and at 20, and famous names regular as its unlock
// condition, so at 10 customers the first goal is met and the second is halfway. The last one,
// kitted, is tied to world one. A save test counts these four records, so one more here changes
// its result.
constexpr auto ACHIEVEMENTS = R"({"achievementData": [
    {"id": "regular", "playStoreID": "p_regular", "sortOrder": 2, "trackedValue": "CustomerServed", "targetAmount": 10,
     "icon": {}, "taskReward": {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 1}},
    {"id": "famous", "playStoreID": "p_famous", "sortOrder": 1, "trackedValue": "CustomerServed", "targetAmount": 20,
     "unlockCondition": "regular",
     "icon": {}, "taskReward": {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 2}},
    {"id": "pans", "playStoreID": "p_pans", "sortOrder": 3, "trackedValue": "UpgradedApplianceCount", "targetAmount": 2,
     "icon": {}, "taskReward": {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 3}},
    {"id": "kitted", "playStoreID": "p_kitted", "sortOrder": 4, "trackedValue": "UpgradedCountInWorld", "targetAmount": 1,
     "worldSpecific": "one",
     "icon": {}, "taskReward": {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 4}}
]})";

// One product is bought with game currency, the other with real money. The crate costs 4 of the 10
// hard currency a new player owns, so it can be afforded twice from the start. The starter may be
// bought once and is featured for 86400 seconds; a save test looks for the time stamp under its id
// in a new game.
constexpr auto PRODUCTS = R"({"productData": [
    {"id": "crate", "type": "GameCurrency", "cost": {"currency": "hard_currency", "amount": 4}, "infiniteLives": 3600,
     "products": [{"id": "soft_currency", "amount": 500}, {"id": "lives", "amount": 3}]},
    {"id": "starter", "type": "RealMoney", "productId": "starter", "products": [], "maxPurchases": 1,
     "featureProductData": {"type": "Availability", "order": 1, "time": 86400}}
]})";

// The product ids have to match those in PRODUCTS.
constexpr auto SHOPS =
    R"({"shopData": [{"id": "shop", "productIDs": ["crate", "starter"], "enableFeaturedItem": true}]})";

// The two gem offers want the same item and differ in priority, 5 against 10, so that number is
// what tells them apart. The third names the level one_1, which is "@_1" once world one has been
// filled in.
constexpr auto OFFERS = R"({"offerData": [
    {"id": "few_gems", "type": "desiresItem", "desiredItems": ["hard_currency"], "popupID": "Generic_Popup", "priority": 5},
    {"id": "many_gems", "type": "desiresItem", "desiredItems": ["hard_currency"], "popupID": "Generic_Popup", "priority": 10},
    {"id": "well_done", "type": "levelCompleted", "level": "one_1", "popupID": "Generic_Popup"}
]})";

// Fills in the id in the text before it is parsed, so "@_pan" becomes "one_pan" in world one and
// "two_pan" in world two. Ids without the mark, such as the order "toast" and the recipe "fry",
// are the same in every world. The keys of `place` are set last and give the world what it does
// not share with the others, its index or its type.
std::string WorldFile(const char* id, const KeyedRecord& place) {
    KeyedRecord world = Json::ParseRecord(ReplaceAll(WORLD, "@", id));
    world.SetAll(place);
    return Json::Write(world);
}

/// Day n pays first + n of the currency.
JsonList RewardWeek(const char* currencyID, int first) {
    JsonList week;
    // Days count from zero: a week that begins at 1 pays 1, 2, 3 and so on up to 7, one that
    // begins at 101 pays 101 to 107. The length is taken from DataManager, so both weeks keep the
    // size the game expects.
    for (int day = 0; day < DataManager::DAILY_REWARD_WEEK_LENGTH; ++day) {
        week.emplace_back(
            KeyedRecord{{"rewardType", "currency"}, {"rewardID", currencyID}, {"rewardAmount", first + day}});
    }
    return week;
}

} // namespace

// Only content is written here and nothing is started, so a test can still change files of its own
// before it calls StartServices.
ProgressionFixture::ProgressionFixture() {
    ChangeContent("static_data.json", Json::ParseRecord(STATIC_DATA));
    // A second change to the same file, for the two lists that are built in code. The first week
    // pays hard currency from 1 and the later listing soft currency from 101, so the reward alone
    // shows which of the two it came from.
    ChangeContent("static_data.json",
                  {{"initialDailyRewardWeek", RewardWeek(HARD, 1)}, {"dailyRewardListing", RewardWeek(SOFT, 101)}});
    // Out of order on purpose: the worlds' indices decide.
    ChangeContent("resources.json", {{"defaultWorlds", JsonList{"worlds/two.json", "worlds/one.json"}}});
    // These indices put world one first, although its file is listed second.
    ReplaceContent("worlds/one.json", WorldFile("one", {{"worldIndex", 0}}));
    ReplaceContent("worlds/two.json", WorldFile("two", {{"worldIndex", 1}}));
    // This world has the type Event and no index, and it is not among the default worlds. Its id,
    // "fair", differs from the name of its file, so whoever looks it up needs the right one of the
    // two.
    ReplaceContent("worlds/nightfair.json", WorldFile("fair", {{"worldType", "Event"}}));
    // No event is planned, so a test that wants one has to write this file itself.
    ReplaceContent("events.json", R"({"events": []})");
    ReplaceContent("tasks.json", TASKS);
    ReplaceContent("achievements.json", ACHIEVEMENTS);
    ReplaceContent("products.json", PRODUCTS);
    ReplaceContent("shops.json", SHOPS);
    ReplaceContent("offers.json", OFFERS);
}

void ProgressionFixture::CompleteLevels(std::initializer_list<const char*> levelIDs) {
    // The state is set directly, without playing, and in the order given. The ids carry the prefix
    // of their world, as in "one_1".
    for (const char* levelID : levelIDs) Data().SetLevelState(levelID, LevelCompleteState::Won);
}

std::vector<std::string> ProgressionFixture::DamagedFiles() const {
    std::vector<std::string> contents;
    // Looks at the data folder itself and not at folders within it. The iterator promises no
    // order, so a test that expects several copies must compare them without regard to order.
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(dataFolder.Path())) {
        if (file.string().find(".damaged-") != std::string::npos) contents.push_back(Files::Read(file).value());
    }
    return contents;
}
