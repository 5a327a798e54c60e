/*
 * Gives tests the cafe world as two string literals: SMALL_WORLD_SHEET holds flat spreadsheet
 * rows, and SMALL_WORLD the nested JSON records that those rows must turn into. One test reads
 * both, serializes the results and compares the text, so a change to one literal needs its match
 * in the other. The sheet mixes value forms, such as "TRUE" beside true and "6" beside 4, and
 * leaves cells out, so the comparison covers conversion and defaults too. Other tests load
 * SMALL_WORLD alone and rely on its IDs, prices and order of entries. Text between the raw string
 * delimiters is data, so notes can't go inside.
 */
#pragma once

// One small world in both of its forms. Tea is ready-made; toast is made from bread; a melt from toast and cheese.

inline constexpr auto SMALL_WORLD_SHEET = R"({
  "World": {"id": "cafe", "worldIndex": 7, "oldWorld": true, "mapBundle": "b", "map": "m", "mapBGM": "tune",
    "kitchenOutside": "o", "kitchenFG": "f", "kitchenBG": "g", "kitchenBGM": "song", "kitchenDoor": "door",
    "mapPreviewBannerBundle": "b", "mapPreviewBannerAddress": "banner",
    "worldSelectSpriteBundle": "b", "worldSelectSpriteAddress": "card",
    "worldSelectPrefabBundle": "b", "worldSelectPrefabAddress": "entry",
    "worldLoadingTruckBundle": "b", "worldLoadingTruckAddress": "truck"},
  "Ingredients": [
    {"id": "loaf", "marketItem": "TRUE", "levelSlot": "2", "levelSlotType": "shelf", "marketSlot": 1, "assetBundle": "b",
     "lvl2Recommend": "L2", "lvl1Address": "loaf1", "lvl1Value": 4,
     "lvl2Address": "loaf2", "lvl2Value": "6", "lvl2SoftCost": 997, "lvl2DeliveryCost": 5},
    {"id": "brie", "marketItem": true, "assetBundle": "b", "lvl1Recommend": "L1", "lvl1Address": "brie1", "lvl1Value": 5,
     "lvl1SoftCost": 50},
    {"id": "ham", "assetBundle": "b", "lvl1Recommend": "L2", "lvl1Address": "ham1", "lvl1SoftCost": 50}],
  "Appliances": [
    {"id": "urn1", "applianceType": "ReadyMadeAppliance", "applianceBase": "urn", "levelSlot": 1, "applianceValue": 2,
     "assetBundle": "b", "applianceView": "view", "outputIngredient": "tea", "lvl3SoftCost": 90,
     "lvl1Address": "u1", "lvl1Time": 6, "lvl2Address": "u2", "lvl2Time": 4, "lvl3Address": "u3", "lvl3Time": 2}],
  "Recipes": [
    {"id": "toasting", "ingredient1": "loaf", "appliance": "grill", "outputIngredient": "toast", "cookTime": 3,
     "burnTime": 4.5, "burnOutput": "ash", "assetBundle": "b", "animationAddress": "browning"},
    {"id": "brewing", "recipeType": "AutomatedRecipe"},
    {"id": "melting", "ingredient1": "brie", "ingredient3": "toast", "appliance": "oven", "outputIngredient": "melt"}],
  "Orders": [
    {"id": "cuppa", "order1": "tea", "minPatience": 10, "maxPatience": 12, "defaultCustomer": "ann"},
    {"id": "lunch", "order1": "melt", "order2": "ham", "minPatience": 20, "maxPatience": 25, "baseReward": 9}],
  "Customers": [{"id": "ann", "assetBundle": "b", "fileAddress": "ann", "unlockLevel": "L1"}],
  "Nodes": [
    {"id": "N1", "level1": "L1", "level2": "L2"},
    {"id": "N2", "level1": "L3", "rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 3}],
  "Gates": [{"id": "G1", "requiredKeys": 1, "replayLevel": "R1", "lockType": "FoodGate", "associatedIngredient": "brie"}],
  "Levels": [
    {"id": "L1", "orderQueue": "cuppa", "victoryType": "Money", "victoryValue": 500, "limitType": "Time",
     "limitValue": 90.5, "restriction": "NoBurn", "rewardType": "worldToken", "rewardID": "Key", "rewardAmount": 3},
    {"id": "L2", "orderQueue": "cuppa", "victoryType": "Customers", "victoryValue": 4, "limitType": "Customers",
     "limitValue": 5, "adBonus": "AdStatic", "adAmount": 25, "validBoosters": "a,b", "openSeats": 3},
    {"id": "L3", "orderQueue": "cuppa,+,*", "wildcardOrders": "lunch", "victoryType": "Customers", "victoryValue": 4}],
  "Replays": [{"id": "R1", "orderQueue": "cuppa", "victoryType": "Customers", "victoryValue": 4}]
})";

// Several values differ from their rows in more than layout. The empty ingredient2 of melting is
// filled with brie, giving brie, brie, toast; the AutomatedRecipe row brewing is dropped; the time
// limit 90.5 becomes 90; and NoBurn becomes a burn rule with a failure limit of 1. A missing price
// leaves a cost with a currency but no amount, which marks a free level. The cookTime of urn1
// matches its first levelTime, 6. Gates turn into locks, and the replay R1 joins levelData after
// L3, under the ID that the lock's replayLevels names.
inline constexpr auto SMALL_WORLD = R"({
  "id": "cafe", "worldIndex": 7, "oldWorld": true, "mapBundle": "b", "map": "m", "mapBGM": "tune",
  "kitchen": {"kitchenOutside": "o", "kitchenFG": "f", "kitchenBG": "g", "kitchenBGM": "song"},
  "kitchenDoor": {"assetBundle": "b", "fileAddress": "door"},
  "mapPreviewBanner": {"assetBundle": "b", "fileAddress": "banner"},
  "worldSelectSprite": {"assetBundle": "b", "fileAddress": "card"},
  "worldSelectPrefab": {"assetBundle": "b", "fileAddress": "entry"},
  "worldLoadingTruck": {"assetBundle": "b", "fileAddress": "truck"},
  "ingredients": [
    {"id": "loaf", "marketItem": true, "levelSlot": 2, "levelSlotType": "Shelf", "marketSlot": 1, "lvl2Recommend": "L2",
     "upgradeLevels": [
      {"cost": {"currency": "soft_currency"}, "delivery": {"currency": "hard_currency"},
       "sprite": {"assetBundle": "b", "fileAddress": "loaf1"}, "levelValue": 4},
      {"cost": {"currency": "soft_currency", "amount": 997}, "delivery": {"currency": "hard_currency", "amount": 5},
       "sprite": {"assetBundle": "b", "fileAddress": "loaf2"}, "levelValue": 6}]},
    {"id": "brie", "marketItem": true, "lvl1Recommend": "L1", "upgradeLevels": [
      {"cost": {"currency": "soft_currency", "amount": 50}, "delivery": {"currency": "hard_currency"},
       "sprite": {"assetBundle": "b", "fileAddress": "brie1"}, "levelValue": 5}]},
    {"id": "ham", "lvl1Recommend": "L2", "upgradeLevels": [
      {"cost": {"currency": "soft_currency", "amount": 50}, "delivery": {"currency": "hard_currency"},
       "sprite": {"assetBundle": "b", "fileAddress": "ham1"}}]}],
  "appliances": [
    {"id": "urn1", "applianceType": "ReadyMadeAppliance", "applianceBase": "urn", "levelSlot": 1, "applianceValue": 2,
     "applianceView": {"assetBundle": "b", "fileAddress": "view"}, "outputIngredient": "tea", "cookTime": 6,
     "upgradeLevels": [
      {"cost": {"currency": "soft_currency"}, "delivery": {"currency": "hard_currency"},
       "skin": "Level1", "sprite": {"assetBundle": "b", "fileAddress": "u1"}, "levelTime": 6},
      {"cost": {"currency": "soft_currency"}, "delivery": {"currency": "hard_currency"},
       "skin": "Level2", "sprite": {"assetBundle": "b", "fileAddress": "u2"}, "levelTime": 4},
      {"cost": {"currency": "soft_currency", "amount": 90}, "delivery": {"currency": "hard_currency"},
       "skin": "Level3", "sprite": {"assetBundle": "b", "fileAddress": "u3"}, "levelTime": 2}]}],
  "recipes": [
    {"id": "toasting", "inputs": ["loaf"], "appliance": "grill", "outputIngredient": "toast", "cookTime": 3,
     "burnTime": 4.5, "burnOutput": "ash", "animatedFood": {"assetBundle": "b", "fileAddress": "browning"}},
    {"id": "melting", "inputs": ["brie", "brie", "toast"], "appliance": "oven", "outputIngredient": "melt"}],
  "orders": [
    {"id": "cuppa", "orderComponents": ["tea"], "patience": {"min": 10, "max": 12}, "defaultCustomer": "ann"},
    {"id": "lunch", "orderComponents": ["melt", "ham"], "patience": {"min": 20, "max": 25}, "baseReward": 9}],
  "customers": [{"id": "ann", "resourceAddress": {"assetBundle": "b", "fileAddress": "ann"}, "unlockLevel": "L1"}],
  "nodes": [
    {"id": "N1", "levels": ["L1", "L2"]},
    {"id": "N2", "levels": ["L3"], "present": {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 3}}],
  "locks": [{"id": "G1", "requiredKeys": 1, "replayLevels": ["R1"], "lockType": "FoodGate", "associatedIngredient": "brie"}],
  "levelData": [
    {"id": "L1", "orderQueue": ["cuppa"], "wildcardOrders": [], "validBoosters": [],
     "firstTimeRewards": [{"rewardType": "worldToken", "rewardID": "Key", "rewardAmount": 3}],
     "rules": [{"ruleType": "currency", "limitType": "long", "condition": "Victory", "limit": 500},
               {"ruleType": "time", "limitType": "float", "condition": "Limit", "limit": 90},
               {"ruleType": "burn", "limitType": "int", "condition": "Failure", "limit": 1}]},
    {"id": "L2", "orderQueue": ["cuppa"], "wildcardOrders": [], "validBoosters": ["a", "b"], "openSeats": 3,
     "levelAdBonus": {"adBonus": "AdStatic", "adAmount": 25},
     "rules": [{"ruleType": "served", "limitType": "int", "condition": "Victory", "limit": 4},
               {"ruleType": "seated", "limitType": "int", "condition": "Limit", "limit": 5}]},
    {"id": "L3", "orderQueue": ["cuppa", "+", "*"], "wildcardOrders": ["lunch"], "validBoosters": [],
     "rules": [{"ruleType": "served", "limitType": "int", "condition": "Victory", "limit": 4}]},
    {"id": "R1", "orderQueue": ["cuppa"], "wildcardOrders": [], "validBoosters": [],
     "rules": [{"ruleType": "served", "limitType": "int", "condition": "Victory", "limit": 4}]}]
})";
