/*
 * Holds the levels of one map stop and answers questions about them. The level ids and the present
 * come from a saved record or a spreadsheet row, but the seen ingredients and appliances are in
 * neither: DetermineSeen works them out from the world's recipes. Completion is not stored here
 * either, and is asked of the data manager on each call.
 */
#include "content/world/node_data.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "content/core/sheet_columns.h"
#include "content/world/world_data.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto NODE_LEVEL_KEY_FORMATTER = "level{0}";

} // namespace

bool NodeData::HasLevel(const std::string& levelID) const {
    return std::ranges::find(nodeLevels, levelID) != nodeLevels.end();
}

// Stops at the first incomplete level. A node without levels gives false.
bool NodeData::HasUnbeatenLevel() const {
    auto dataManager = ServiceLocator::Get<DataManager>();
    return std::ranges::any_of(nodeLevels, [&](const auto& levelID) { return !dataManager->IsLevelComplete(levelID); });
}

// Rebuilds both sets from scratch, so it can be repeated. The world must be able to look up its
// levels, orders and recipes by then; WorldData::DeriveData calls it after building its indexes.
void NodeData::DetermineSeen(const WorldData& world) {
    seenIngredients.clear();
    seenAppliances.clear();
    for (const std::string& levelID : nodeLevels) {
        for (const std::string& dish : world.GetRequestIngredientsForLevel(levelID)) {
            for (const RecipeStep& step : world.CreateRecipeInstructions(dish)) {
                seenIngredients.insert(step.inputs.begin(), step.inputs.end());
                seenIngredients.insert(step.output);
                seenAppliances.insert(step.baseAppliance);
            }
            // A basic ingredient has no steps, so a dish served straight from stock would be
            // missed without this line.
            seenIngredients.insert(dish);
        }
    }
}

KeyedRecord NodeData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("levels", nodeLevels);
    SerializeIfPresent(record, "present", nodeReward);
    return record;
}

void NodeData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    nodeLevels = DeserializeList<std::string>(record, "levels");
    // Here the reward has a nested record of its own, whereas in a sheet its columns sit in the
    // node's row.
    if (record.Contains("present")) nodeReward = ItemReward::DeserializeReward(record.RecordAt("present"));
}

void NodeData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    nodeLevels = ReadNumberedColumns(row, NODE_LEVEL_KEY_FORMATTER, PNConstants::LEVELS_PER_NODE);
    if (row.Contains("rewardType")) nodeReward = ItemReward::DeserializeReward(row);
}
