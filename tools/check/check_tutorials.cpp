/*
 * Checks that tutorials name steps, stations, dialogues and nodes that exist, and that features
 * are taught before levels rely on them. ReadWorlds gives each level a Position that can be
 * compared with others. PlaceEventWorlds then moves the levels of event worlds, which takes both
 * the worlds and the tutorials, and must be done before CheckTutorialFile compares positions. The
 * levels point into the list of world records, so that list must not change once they are made.
 */
#include <algorithm>
#include <tuple>

#include "app/pn_constants.h"
#include "app/streaming/resource_address.h"
#include "check/checks.h"
#include "check/expectations.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "kitchen/kitchen_services.h"
#include "tutorials/special/daily_reward_tutorial.h"
#include "tutorials/special/enable_candy_tutorial.h"
#include "tutorials/special/kitchen_specials.h"
#include "tutorials/special/map_specials.h"
#include "tutorials/special/market_tutorial_controller.h"
#include "tutorials/steps/step_kinds.h"
#include "tutorials/triggered/fever_mode_tutorial.h"
#include "tutorials/triggered/instant_cook_booster_tutorial.h"
#include "tutorials/triggered/level_fail_tutorials.h"
#include "tutorials/triggered/out_of_lives_tutorial.h"
#include "tutorials/tutorial_manager.h"

// Tutorials name steps, stations, dialogues and flags in text; these checks stand in for the compiler.

namespace {

constexpr auto INSTANT_FEVER = "PowerUp_InstantFever";

// Gives a pointer into the map, or null when the key is not there, so callers can test and use the
// result in one step. The pointer is good only while the entry stays in the map.
template <class Map, class Key>
const typename Map::mapped_type* ValueIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// Each flag keeps a feature hidden until a tutorial sets it.
const std::array FEATURE_FLAGS = {KitchenFlags::BURN,
                                  KitchenFlags::PATIENCE,
                                  KitchenFlags::FEVER,
                                  KitchenFlags::CANDY,
                                  KitchenFlags::TASKS,
                                  PNConstants::TRASH_CAN_COST_ENBALED_FLAG,
                                  TutorialManager::DAILY_REWARD_KEY,
                                  TutorialManager::NOTIFICATION_TUTORIAL,
                                  TutorialManager::MARKET_ENABLED_KEY};

/// The dialogues of each script that wait for the continue button, by the script's id.
const OrderedMap<std::string, std::vector<std::string>> WAITING_DIALOGUES = {
    {GateTutorialController::ID, {GateTutorialController::LOCK_DIALOGUE, GateTutorialController::KEY_STAR_DIALOGUE}},
    {ReplayForKeysTutorialController::ID,
     {ReplayForKeysTutorialController::STEP_2_DIALOGUE, ReplayForKeysTutorialController::STEP_3_DIALOGUE}},
    {TaskAndReplayTutorialController::ID,
     {TaskAndReplayTutorialController::STRING_2, TaskAndReplayTutorialController::STRING_3,
      TaskAndReplayTutorialController::STRING_5, TaskAndReplayTutorialController::STRING_6}},
    {DailyRewardTutorial::ID, {DailyRewardTutorial::INITIAL_DIALOGUE, DailyRewardTutorial::FINAL_DIALOGUE}},
    {PatienceTutorialController::ID,
     {PatienceTutorialController::PATIENCE_METER_TEXT, PatienceTutorialController::DELIVER_ORDER_TEXT}},
    {EnableCandyTutorial::ID, {}},
    {MarketTutorialController::ID, {}},
    {UseCandyTutorial::ID, {}},
    {FeverModeTutorial::FEVER_TUTORIAL_ID, {FeverModeTutorial::FEVER_DIALOGUE_KEY}},
    {InstantCookBoosterTutorial::TUTORIAL_ID, {InstantCookBoosterTutorial::TAP_AND_HOLD_DIALOGUE}},
    {FailedNoBurnTutorial::TUTORIAL_ID, {LevelFailTutorial::DIALOGUE_KEY}},
    {FailedNoTrashTutorial::TUTORIAL_ID, {LevelFailTutorial::DIALOGUE_KEY}},
    {FailedNoWalkoutTutorial::TUTORIAL_ID, {LevelFailTutorial::DIALOGUE_KEY}},
    {MissedVictoryConditionTutorial::TUTORIAL_ID, {LevelFailTutorial::DIALOGUE_KEY}},
    {OutOfLivesTutorial::TUTORIAL_ID, {OutOfLivesTutorial::OUT_OF_LIVES_DIALOGUE}},
};

// CheckStep reports these types when they have no "targetObject", and checks such a step no
// further.
const std::array TARGETED_STEPS = {"WaitForButtonInteraction",      "WaitForChefInteraction",  "WaitForCustomerSelect",
                                   "WaitForNodeInteraction",        "WaitForIngredientCooked", "SetBurntIngredient",
                                   "AddIngredientToRecipeAppliance"};

/// Where a level comes in a new player's way through the worlds: world, node, level, and last what opens with a level.
using Position = std::tuple<int64_t, int64_t, int64_t, int64_t>;

struct Level {
    // Tuples compare from left to right, so a later world outweighs any node, and a later node any
    // level.
    Position position;
    // Borrowed from Worlds::records, which must outlive the level and must not reallocate.
    const KeyedRecord* world;
    KeyedRecord record;
};

struct Worlds {
    std::vector<KeyedRecord> records;
    // By level id, across all worlds. Only levels that a node or a lock names get in, since the
    // others have no position.
    OrderedMap<std::string, Level> levels;
    // The nodes of all worlds together, because a step's target node is not tied to one world.
    OrderedSet<std::string> nodes;
};

Worlds ReadWorlds(Findings& findings) {
    Worlds worlds;
    // All records are read before the next loop takes their addresses. Adding a record later could
    // move the vector and leave the levels with dangling pointers.
    for (const std::string& path : JsonFilesIn("data/worlds")) {
        CheckFile(findings, path, [&](const Place&, const KeyedRecord& record) { worlds.records.push_back(record); });
    }
    for (const KeyedRecord& world : worlds.records) {
        const auto index = world.Get<int64_t>("worldIndex");
        OrderedMap<std::string, KeyedRecord> records;
        for (const JsonValue& level : world.ListAt("levelData")) {
            records.insert_or_assign(level.AsRecord().Get<std::string>("id"), level.AsRecord());
        }
        // An id without level data is passed over. If an id is placed twice, the last position
        // wins, so a level that is also a replay level ends up with the position of its lock.
        const auto place = [&](const std::string& id, Position position) {
            if (const auto* record = ValueIn(records, id))
                worlds.levels.insert_or_assign(id, Level{position, &world, *record});
        };
        int64_t node = 0;
        for (const JsonValue& entry : world.ListAt("nodes")) {
            worlds.nodes.insert(entry.AsRecord().Get<std::string>("id"));
            int64_t order = 0;
            // In the world with index 4, the third level of the second node gets {4, 1, 2, 0}.
            for (const JsonValue& id : entry.AsRecord().ListAt("levels"))
                place(id.As<std::string>(), {index, node, order++, 0});
            ++node;
        }
        // The first gate's replays are offered from the start, the others' once their gate is open.
        const Place nowhere(findings, world.Get<std::string>("id"));
        const KeyedRecord map =
            ExpectBundleFile(nowhere, {world.Get<std::string>("mapBundle"), world.Get<std::string>("map")});
        // Maps each gate to its "before" number, which is used below as the node part of a
        // position.
        OrderedMap<std::string, int64_t> gateBefore;
        for (const JsonValue& gate : map.ListAt("gates")) {
            gateBefore.insert_or_assign(gate.AsRecord().Get<std::string>("id"), gate.AsRecord().Get<int64_t>("before"));
        }
        bool first = true;
        for (const JsonValue& entry : world.ListAt("locks")) {
            const KeyedRecord& lock = entry.AsRecord();
            // Skipped before "first" is touched, so a lock without replay levels does not count as
            // the first.
            if (!lock.Contains("replayLevels")) continue;
            const int64_t opens = first ? 0 : ValueOr(gateBefore, lock.Get<std::string>("id"));
            first = false;
            // The -1 puts replays ahead of the levels of the same node: {2, 3, -1, 0} comes before
            // {2, 3, 0, 0}.
            for (const JsonValue& id : lock.ListAt("replayLevels")) place(id.As<std::string>(), {index, opens, -1, 0});
        }
    }
    // Returning by value keeps the storage of the records, whether the result is built in place or
    // moved, so the world pointers stay valid. A copy of Worlds would still point into the records
    // of the one it was copied from.
    return worlds;
}

bool HasID(const KeyedRecord& world, std::string_view list, const std::string& id) {
    const auto& entries = world.ListAt(list);
    return std::ranges::any_of(entries,
                               [&](const JsonValue& entry) { return entry.AsRecord().Get<std::string>("id") == id; });
}

bool HasSlot(const KeyedRecord& world, std::string_view list, std::string_view slotType, int64_t slot) {
    const auto& entries = world.ListAt(list);
    return std::ranges::any_of(entries, [&](const JsonValue& entry) {
        const KeyedRecord& record = entry.AsRecord();
        // An empty slot type accepts any entry with the right number. An entry that names no type
        // counts as "Fridge".
        return record.Get<int64_t>("levelSlot") == slot &&
               (slotType.empty() || record.Get<std::string>("levelSlotType", "Fridge") == slotType);
    });
}

/// A kitchen station by the name of its object: "CustomerSlot2", "FridgeSlot1", "ApplianceSlot5", the trash, the tray.
void ExpectStation(const Place& place, const Level& level, const std::string& name) {
    // Paths, the trash can and the holding tray carry no slot number and are accepted without a
    // lookup.
    if (name.find('/') != std::string::npos || name == "TrashCan" || name == "HoldingTray") return;
    // Takes the number after a prefix, so "CustomerSlot2" gives 2. A name with another prefix
    // gives nothing, and the next branch gets its turn.
    const auto numbered = [&](std::string_view prefix) -> std::optional<int64_t> {
        if (!name.starts_with(prefix)) return std::nullopt;
        return ParseNumber<int64_t>(std::string_view(name).substr(prefix.size()));
    };
    if (const auto seat = numbered("CustomerSlot")) {
        // Seats count from 1. With three open seats, "CustomerSlot3" passes, while "CustomerSlot0"
        // and "CustomerSlot4" are reported.
        place.Expect(*seat >= 1 && *seat <= level.record.Get<int64_t>("openSeats"), "its level has no seat {0}", *seat);
    } else if (const auto slot = numbered("ApplianceSlot")) {
        place.Expect(HasSlot(*level.world, "appliances", "", *slot), "its world has no appliance in slot {0}", *slot);
    } else if (const auto fridge = numbered("FridgeSlot")) {
        place.Expect(HasSlot(*level.world, "ingredients", "Fridge", *fridge), "its world has no fridge slot {0}",
                     *fridge);
    } else if (const auto shelf = numbered("ShelfSlot")) {
        place.Expect(HasSlot(*level.world, "ingredients", "Shelf", *shelf), "its world has no shelf slot {0}", *shelf);
    } else {
        // Reached when no prefix above gave a number.
        place.Report(Format("there is no kitchen station \"{0}\"", name));
    }
}

void ExpectContinue(const Place& place, const KeyedRecord& dialogue) {
    // A dialogue that does not mention the field counts as having no button, and a player could
    // not get past it.
    place.Expect(dialogue.Get("enableContinue", false),
                 "waits for the continue button, but \"enableContinue\" hides it");
}

void ExpectWaitingDialogues(const Place& place, const std::string& scriptID, const KeyedRecord& lines) {
    const auto* waiting = ValueIn(WAITING_DIALOGUES, scriptID);
    // An unknown script must stop here, as the list is dereferenced next. A known script with an
    // empty list passes, because none of its dialogues wait for the button.
    if (!place.Expect(waiting != nullptr, "there is no special tutorial \"{0}\"", scriptID)) return;
    for (const std::string& key : *waiting) {
        const Place at = place.Within(key);
        // The line is read only if it is there, so a missing dialogue is not reported a second
        // time for its button.
        if (at.Expect(lines.Contains(key), "is missing")) ExpectContinue(at, lines.RecordAt(key));
    }
}

// The level may be null, when the segment names none that has a position. Such a step gets only
// the checks that need no world.
void CheckStep(const Place& place, const KeyedRecord& step, const Level* level, const Worlds& worlds) {
    const auto type = step.Get<std::string>("type");
    auto data = std::make_shared<TutorialStepData>();
    data->Deserialize(step);
    // The game's own factory decides which types exist, so a new step type needs no entry here.
    // The data is filled from the record before the factory gets it.
    if (!place.Expect(CreateTutorialStep(data) != nullptr, "there is no step type \"{0}\"", type)) return;

    const auto target = step.Get<std::string>("targetObject");
    if (std::ranges::find(TARGETED_STEPS, type) != TARGETED_STEPS.end()) {
        if (!place.Expect(!target.empty(), "a {0} step needs a \"targetObject\"", type)) return;
    }
    const KeyedRecord& extra = step.RecordAt("extraInfo");
    if (type == "dialogue") {
        if (place.Expect(step.Contains("dialogue"), "a dialogue step needs a \"dialogue\"")) {
            ExpectContinue(place, step.RecordAt("dialogue"));
        }
    } else if (type == "SpecialTutorialStep") {
        // For special steps the extra info holds both the script's id and its dialogues, keyed by
        // name.
        ExpectWaitingDialogues(place, extra.Get<std::string>("stepID"), extra);
    } else if (type == "WaitForNodeInteraction") {
        place.Expect(worlds.nodes.contains(target), "no world has the node \"{0}\"", target);
    }
    // Everything below dereferences the level, including the lambda, so this test must stay ahead
    // of it.
    if (!level) return;
    // Nodes were looked up above and buttons are not kitchen stations, so neither goes through the
    // station check.
    if (!target.empty() && type != "WaitForNodeInteraction" && type != "WaitForButtonInteraction") {
        ExpectStation(place, *level, target);
    }
    // Looks an id from the extra info up in one list of the level's world; the name of the list
    // also serves as the word in the finding.
    const auto expectInWorld = [&](std::string_view key, std::string_view list) {
        const auto id = extra.Get<std::string>(key);
        place.Expect(HasID(*level->world, list, id), "its world has no {0} \"{1}\"", list, id);
    };
    if (type == "ForceSpawnCustomer") {
        expectInWorld("orderID", "orders");
        ExpectStation(place, *level, extra.Get<std::string>("slotID"));
    }
    if (type == "WaitForIngredientCooked") expectInWorld("ingredient", "ingredients");
    if (type == "SetBurntIngredient") expectInWorld("burntIngredient", "ingredients");
    if (type == "AddIngredientToRecipeAppliance") expectInWorld("ingredientID", "ingredients");
}

/// Whatever a new player meets from this level on, the flag is set for.
std::optional<Position> WhereSet(const KeyedRecord& tutorials, const std::string& flag, const Worlds& worlds) {
    // Looks through all segments, whatever their order in the file, and keeps the smallest
    // position. It stays empty if no segment with a placed level sets the flag.
    std::optional<Position> earliest;
    for (const JsonValue& entry : tutorials.ListAt("tutorialSegments")) {
        const KeyedRecord& segment = entry.AsRecord();
        bool sets = std::ranges::count(segment.Get<std::vector<std::string>>("completeFlags"), flag) > 0;
        for (const JsonValue& step : segment.ListAt("steps")) {
            // A step counts by the flag it names, whatever its type.
            sets |= step.AsRecord().RecordAt("extraInfo").Get<std::string>("flagID") == flag;
        }
        // A segment is placed by the level it requires, or else by the level that must be
        // completed for it.
        const auto levelID =
            segment.Get<std::string>(segment.Contains("requiredLevel") ? "requiredLevel" : "requiredLevelComplete");
        const Level* level = ValueIn(worlds.levels, levelID);
        if (sets && level && (!earliest || level->position < *earliest)) earliest = level->position;
    }
    return earliest;
}

/// A live event's world opens, whenever it runs, to players who have the event's flags.
void PlaceEventWorlds(Findings& findings, const KeyedRecord& tutorials, Worlds& worlds) {
    CheckFile(findings, "data/events.json", [&](const Place&, const KeyedRecord& events) {
        for (const JsonValue& entry : events.ListAt("events")) {
            const KeyedRecord& event = entry.AsRecord();
            // Starts at all zeros, so an event that requires no flags opens at the very beginning.
            Position opens{};
            for (const auto& flag : event.Get<std::vector<std::string>>("requiredPlayerFlags")) {
                // A player needs all the flags, so the one set latest decides. Flags set at {0, 2,
                // 1, 0} and {0, 4, 0, 0} give {0, 4, 0, 0}. A flag without a position counts as
                // zeros and delays nothing.
                opens = std::max(opens, WhereSet(tutorials, flag, worlds).value_or(Position{}));
            }
            // Puts the event just after the level that sets its last flag: {0, 4, 0, 1} comes
            // after {0, 4, 0, 0} but before {0, 4, 1, 0}. Without it, an event that requires the
            // fever flag would tie with the level teaching fever and fail the strict comparison in
            // CheckInstantFever.
            std::get<3>(opens) = 1;
            for (auto level = worlds.levels.begin(); level != worlds.levels.end(); ++level) {
                // All levels of the event's world get the same position, replacing the one from
                // ReadWorlds.
                if (level->second.world->Get<std::string>("id") == event.Get<std::string>("eventWorld")) {
                    level.value().position = opens;
                }
            }
        }
    });
}

void CheckInstantFever(const Place& place, const KeyedRecord& tutorials, const Worlds& worlds) {
    const auto enabled = WhereSet(tutorials, KitchenFlags::FEVER, worlds);
    for (const auto& [id, level] : worlds.levels) {
        const auto boosters = level.record.Get<std::vector<std::string>>("validBoosters");
        if (std::ranges::count(boosters, INSTANT_FEVER) == 0) continue;
        // The level must come strictly after the one that sets the flag. If no position was found
        // for the flag, each level that offers the booster is reported.
        place.Expect(enabled && level.position > *enabled, "the level \"{0}\" offers {1} before fever is taught", id,
                     INSTANT_FEVER);
    }
}

void CheckTutorialFile(const Place& place, const KeyedRecord& tutorials, const Worlds& worlds) {
    // Gathers the flags from segments, their steps and triggered tutorials. Both passes below must
    // be done before the feature flags are compared with it.
    OrderedSet<std::string> set;
    const auto collect = [&](const KeyedRecord& record) {
        for (const auto& flag : record.Get<std::vector<std::string>>("completeFlags")) set.insert(flag);
    };
    place.ForEachRecord(tutorials, "tutorialSegments", [&](const Place& at, const KeyedRecord& segment) {
        collect(segment);
        // Only "requiredLevel" gives the steps a kitchen to be checked against; without it the
        // pointer is null.
        const Level* level = ValueIn(worlds.levels, segment.Get<std::string>("requiredLevel"));
        int number = 0;
        for (const JsonValue& entry : segment.ListAt("steps")) {
            const KeyedRecord& step = entry.AsRecord();
            if (step.Get<std::string>("type") == "SetFlag")
                set.insert(step.RecordAt("extraInfo").Get<std::string>("flagID"));
            // Steps are counted from 1 in the findings.
            CheckStep(at.Within(Format("step {0}", ++number)), step, level, worlds);
        }
    });
    place.ForEachRecord(tutorials, "triggeredTutorialData", [&](const Place& at, const KeyedRecord& triggered) {
        collect(triggered);
        // A triggered tutorial is looked up by its own id, in the same table as the special steps.
        ExpectWaitingDialogues(at, triggered.Get<std::string>("id"), triggered.RecordAt("tutorialData"));
    });
    for (const char* flag : FEATURE_FLAGS) {
        place.Expect(set.contains(flag), "no tutorial sets \"{0}\", which keeps a feature hidden", flag);
    }
    CheckInstantFever(place, tutorials, worlds);
}

} // namespace

void CheckTutorials(Findings& findings) {
    // Not const, because PlaceEventWorlds rewrites positions before the tutorials are checked.
    Worlds worlds = ReadWorlds(findings);
    CheckFile(findings, "data/tutorials.json", [&](const Place& place, const KeyedRecord& tutorials) {
        PlaceEventWorlds(findings, tutorials, worlds);
        CheckTutorialFile(place, tutorials, worlds);
    });
}
