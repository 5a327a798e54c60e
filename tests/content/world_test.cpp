/*
 * Checks what a world works out from its records and the player's progress: recipe steps, open
 * levels, keys, prices and recommendations. Most tests load SMALL_WORLD through the fixture,
 * change wins, item counts or flags in the shared data, and ask the same WorldData again, which
 * answers from the current state without a reload. The others read records directly to compare the
 * two input forms or to see bad input refused. ElementsAre fixes the order of a list as well as
 * its contents, so reordering the sample world can break expectations here.
 */
#include <gmock/gmock.h>

#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/rules/level_report.h"
#include "content/world/level_data.h"
#include "content/world/node_data.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "content_fixture.h"
#include "small_world.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class World : public ContentTest {
protected:
    // Puts the sample world into the player's data under a chosen index instead of the 7 in the
    // text. Progress lives in data rather than in the returned world, so wins made before a second
    // Load still count after it.
    std::shared_ptr<WorldData> Load(int worldIndex = -1) {
        KeyedRecord record = Json::ParseRecord(SMALL_WORLD);
        record.Set("worldIndex", worldIndex);
        data->LoadWorldData(record);
        return data->GetWorldDataByID("cafe");
    }

    void Win(const std::string& levelID) { data->SetLevelState(levelID, LevelCompleteState::Won); }

    // Filters a copy of the level IDs, so the world's own list stays whole. A level that is
    // already won doesn't count as available and drops out.
    static std::vector<std::string> PlayableLevels(const WorldData& world) {
        auto levels = world.GetLevelIDs();
        std::erase_if(levels, [&](const auto& id) { return !world.IsLevelAvaliable(id); });
        return levels;
    }

    // The default count of 10 exceeds the three ingredients in the sample, so it sets no limit
    // there.
    static std::vector<std::string> Recommended(const WorldData& world, int count = 10) {
        std::vector<std::string> ids;
        for (const auto& ingredient : world.GetRecommendedIngredients(count)) ids.push_back(ingredient->ID());
        return ids;
    }
};

TEST_F(World, SpreadsheetRowsGiveTheSameRecordsAsJson) {
    WorldData fromSheet;
    fromSheet.DeserializeFromSheet(Json::ParseRecord(SMALL_WORLD_SHEET));
    // Asked before the JSON is read, so this judges the sheet alone: parsing must not hand out
    // loaf's free first level. Granting belongs to loading the world into data.
    EXPECT_EQ(data->GetInventoryItemCount("loaf"), 0);
    const auto fromJson = Read<WorldData>(SMALL_WORLD);
    EXPECT_EQ(Json::WritePretty(fromSheet.Serialize()), Json::WritePretty(fromJson->Serialize()));
    // Neither text lists seen ingredients. They are derived from orders and recipes, so they are
    // compared apart from the serialized records.
    EXPECT_EQ(fromSheet.WorldNodes()[1]->SeenIngredients(), fromJson->WorldNodes()[1]->SeenIngredients());
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(World, ALevelRowWithoutAGoalKeepsItsOtherRules) {
    struct Case {
        const char* victory;
        const char* error;
    };
    for (const Case c : {Case{nullptr, "Level L9 must have a victory condition!"},
                         Case{"ThumbsUp",
                              "Level L9 asks to be won by thumbs up, which no rule can judge: it has no "
                              "victory condition."}}) {
        SCOPED_TRACE(c.error);
        // Without a victory type the row still yields two rules, one from the time limit and one
        // from NoTrash. The first case leaves the key out altogether; the second gives a type that
        // no rule can judge.
        KeyedRecord row{{"id", "L9"}, {"limitType", "Time"}, {"limitValue", 60}, {"restriction", "NoTrash"}};
        if (c.victory) row.Set("victoryType", c.victory);
        LevelData level;
        level.DeserializeFromSheet(row);
        EXPECT_EQ(level.Rules().size(), 2);
        EXPECT_THAT(log.errors, ElementsAre(c.error));
        // The next case expects exactly one error, so this one's must not linger.
        log.errors.clear();
    }
}

TEST_F(World, RefusesARecipeCycleAndARepeatedAppliance) {
    auto readWith = [](const char* key, const char* list) {
        // ThrowsMessage calls its argument itself, so the read is wrapped in a function instead of
        // being run here. The given list replaces one key of the sample world, and the rest stays
        // as it was.
        return [=] { Read<WorldData>(SMALL_WORLD, {{key, Json::Parse(list)}}); };
    };
    // Egg is made from hen and hen from corn and egg. The message names only the loop, without
    // corn, which leads nowhere.
    EXPECT_THAT(readWith("recipes", R"([{"id": "1", "inputs": ["hen"], "outputIngredient": "egg"},
                                        {"id": "2", "inputs": ["corn", "egg"], "outputIngredient": "hen"}])"),
                ThrowsMessage<JsonError>(HasSubstr("egg needs hen needs egg")));
    EXPECT_THAT(readWith("appliances", R"([{"id": "pan"}, {"id": "pan"}])"),
                ThrowsMessage<JsonError>(HasSubstr("pan")));
}

TEST_F(World, KnowsEachStepBehindWhatItsLevelsOrder) {
    const auto world = Load();
    // Steps come in cooking order, with toast made before the melt that needs it. The doubled brie
    // input is shown once. Tea has no input and names the appliance base urn, not the ID urn1,
    // while ham is made by nothing and gives an empty text.
    EXPECT_EQ(world->GetRecipeInstructions("melt"), "[loaf] > (grill) = [toast]\n[brie] + [toast] > (oven) = [melt]");
    EXPECT_EQ(world->GetRecipeInstructions("tea"), "(urn) = [tea]");
    EXPECT_EQ(world->GetRecipeInstructions("ham"), "");
    // Wildcard orders are listed before the queue, and the queue's "+" and "*" entries are left
    // out as they name no order.
    EXPECT_THAT(world->GetLevelByID("L3")->OrderListing(), ElementsAre("lunch", "cuppa"));
    // Follows that listing: lunch brings melt, preceded by what it is made from, then ham; cuppa
    // adds tea last.
    EXPECT_THAT(world->WorldNodes()[1]->SeenIngredients(), ElementsAre("loaf", "toast", "brie", "melt", "ham", "tea"));
    EXPECT_THAT(world->WorldNodes()[1]->SeenAppliances(), ElementsAre("grill", "oven", "urn"));

    const auto melting = world->GetRecipeByFinalIngredientID("melt");
    // Order doesn't matter, and one brie is enough although the recipe lists it twice.
    // CorrectIngredients wants the full set, whereas ContainsIngredients accepts a part of it as
    // long as nothing foreign is included.
    EXPECT_TRUE(melting->CorrectIngredients({"toast", "brie"}));
    EXPECT_FALSE(melting->CorrectIngredients({"toast"}));
    EXPECT_TRUE(melting->ContainsIngredients({"toast"}));
    EXPECT_FALSE(melting->ContainsIngredients({"toast", "ham"}));
}

TEST_F(World, LevelsOpenAlongThePath) {
    const auto world = Load();
    EXPECT_THAT(PlayableLevels(*world), ElementsAre("L1"));
    Win("L1");
    // Winning the first level of N1 opens both the rest of that node and the next node.
    EXPECT_THAT(PlayableLevels(*world), ElementsAre("L2", "L3"));
    EXPECT_FALSE(world->IsWorldBeaten());
    const auto report = world->GetCompletionReport();
    // The total of 3 covers L1 to L3; the replay level R1 isn't counted.
    EXPECT_EQ(std::tuple(report.ActiveNodeCount(), report.TotalNodeCount(), report.CompletedLevels(),
                         report.TotalLevelCount()),
              std::tuple(1, 2, 1, 3));

    // L1 is still won here, yet with index 99 L2 is closed while L3 stays open. The earlier world
    // remains usable through its own shared pointer.
    const auto stillLocked = Load(99);
    EXPECT_THAT(PlayableLevels(*stillLocked), ElementsAre("L3"));

    Win("L3");
    // L1 and L3 are enough to beat the world, with L2 still open. Finishing it takes L2 as well.
    EXPECT_TRUE(world->IsWorldBeaten());
    EXPECT_FALSE(world->IsWorldFinished());
    Win("L2");
    EXPECT_TRUE(world->IsWorldFinished());
    EXPECT_FALSE(world->IsLevelAvaliable("L9"));
    EXPECT_THAT(log.errors, ElementsAre("No level with ID L9 exists in world cafe."));
}

TEST_F(World, CountsKeysPerRewardAndGatesByTheirFlags) {
    const auto world = Load();
    // L1's reward has an amount of 3 but counts as a single key.
    EXPECT_EQ(world->GetRemainingKeyCount(), 1);
    EXPECT_EQ(world->LockedGateCount(), 1);
    data->AddInventoryItems("cafe_KeyCount", 3);
    // The flag name ends in the gate's ID, just as the key item's name begins with the world's ID.
    data->SetPlayerFlag("HasUnlocked_G1");
    EXPECT_FALSE(world->HasAvaliableKeys());
    EXPECT_EQ(world->LockedGateCount(), 0);
}

TEST_F(World, FreeItemsAreGrantedOnceAndTheRestArePricedByTheirNextLevel) {
    Load();
    // The second load must not grant free items again. If it did, urn1 would have two copies and
    // stand at level 2, since its second level is free too and its third costs 90.
    const auto world = Load();
    EXPECT_EQ(world->GetApplianceByID("urn1")->UpgradeLevel(), 1);

    const auto brie = world->GetIngredientByID("brie");
    // Brie's first level costs 50, so it isn't granted. An unowned item has power level -1 and
    // shows its first level as both current and next.
    EXPECT_EQ(brie->PowerLevel(), -1);
    EXPECT_EQ(brie->GetCurrentIngredientLevelData(), brie->GetNextIngredientLevelData());
    // Ham has a price but no marketItem entry, and that alone keeps it from sale.
    EXPECT_FALSE(world->GetIngredientByID("ham")->CanBePurchased());

    const auto loaf = world->GetIngredientByID("loaf");
    EXPECT_EQ(loaf->GetPurchaseCost(), CurrencyAmount("soft_currency", 997));
    EXPECT_EQ(loaf->GetDeliveryTime(), 300);
    EXPECT_THAT(loaf->PurchaseDescription(), HasSubstr("25%"));
    // Loaf has only two levels, so five more copies overshoot. The level data stays at the last
    // one, with value 6, and nothing is left to buy or deliver.
    data->AddInventoryItems("loaf", 5);
    EXPECT_EQ(loaf->GetCurrentIngredientLevelData()->IngredientLevelValue(), 6);
    EXPECT_FALSE(loaf->CanBePurchased() || loaf->HasPurchaseCost() || loaf->HasDeliveryTime());
}

TEST_F(World, RecommendsOneItemPerWonLevelAndNotWhatIsOnItsWay) {
    const auto world = Load();
    EXPECT_THAT(Recommended(*world), ElementsAre());
    Win("L1");
    Win("L2");
    // L1 recommends brie, while L2 recommends both loaf and ham. Each win yields one item, so
    // loaf, first in the ingredient list, takes L2's place.
    EXPECT_THAT(Recommended(*world), ElementsAre("brie", "loaf"));
    EXPECT_THAT(Recommended(*world, 1), ElementsAre("brie"));
    // Once loaf is on its way it no longer holds that place, and ham moves up.
    data->AddMarketItemConverter(*world->GetIngredientByID("loaf"));
    EXPECT_THAT(Recommended(*world), ElementsAre("brie", "ham"));
}

} // namespace
