/*
 * Reads each world file under data/worlds and compares it with the map, art, sounds and kitchen
 * arrangement that it names. Each record goes first through ClaimIDs, which works on the raw JSON,
 * and then through CheckWorld, which builds the typed world and passes it on to the menu and level
 * checks. One table of id owners is shared by all the files, so a clash is reported at the later
 * file in path order.
 */
#include "app/streaming/resource_address.h"
#include "check/checks.h"
#include "check/expectations.h"
#include "check/world_under_check.h"

using namespace Corvane::SerializationUtils;

namespace {

/// The player's record knows these by id alone, so two worlds that shared one would share its progress.
constexpr std::array SAVED_LISTS = {"ingredients", "appliances", "levelData", "nodes", "locks"};

/// The map pairs its places with the world's nodes by position, and with its locks by id.
void CheckMap(const Place& place, const WorldData& world, const KeyedRecord& record) {
    const KeyedRecord map = ExpectBundleFile(place, {world.MapBundleID(), world.MapAsset()});
    // A map that could not be loaded arrives as an empty record and stops here, so one missing
    // file does not also report every lock as unplaced.
    if (!place.Expect(map.Contains("scenery"), "needs a map with \"scenery\"")) return;
    ExpectAsset(place, {world.MapBundleID(), map.Get<std::string>("scenery")});
    const size_t nodePlaces = map.ListAt("nodes").size();
    place.Expect(nodePlaces == world.WorldNodes().size(), "has {0} nodes, but its map has places for {1}",
                 world.WorldNodes().size(), nodePlaces);

    // The final lock stands apart from "gates" and has to be added by hand, or the last loop would
    // report it as having no place.
    OrderedSet<std::string> placedLocks;
    for (const JsonValue& gate : map.ListAt("gates")) placedLocks.insert(gate.AsRecord().Get<std::string>("id"));
    if (map.Contains("finalLock")) placedLocks.insert(map.RecordAt("finalLock").Get<std::string>("id"));
    for (const std::string& id : placedLocks) {
        place.Expect(world.GetLockByID(id) != nullptr, "lacks the lock \"{0}\", which its map shows", id);
    }
    for (const JsonValue& lock : record.ListAt("locks")) {
        const auto id = lock.AsRecord().Get<std::string>("id");
        place.Within(id).Expect(placedLocks.contains(id), "has no place on the map");
    }
}

void CheckWorld(const Place& place, const KeyedRecord& record) {
    const auto world = CreateSerializedObject<WorldData>(record);
    // The record was read afresh from the file, so this asks whether the running game's data
    // manager holds a world of that id too.
    ExpectWorld(place, world.ID());
    CheckMap(place, world, record);
    const KitchenData& kitchen = world.WorldKitchen();
    for (const auto& layer : {kitchen.KitchenOutside(), kitchen.KitchenBackground(), kitchen.KitchenForeground()}) {
        ExpectSprite(place, layer);
    }
    for (const auto& music : {world.MapBGM(), kitchen.KitchenBGM()}) ExpectSound(place, music);

    // Both names are built from the id: "diner" needs "diner_arrangement" in the bundle
    // "diner_kitchen".
    const KeyedRecord arrangement = ExpectBundleFile(place, {world.ID() + "_kitchen", world.ID() + "_arrangement"});
    const WorldUnderCheck subject{place, record, world, arrangement};
    CheckMenu(subject);
    CheckLevels(subject);
}

void ClaimIDs(const Place& place, const KeyedRecord& record, OrderedMap<std::string, std::string>& owners) {
    const auto worldID = record.Get<std::string>("id");
    for (const char* list : SAVED_LISTS) {
        for (const JsonValue& element : record.ListAt(list)) {
            const auto id = element.AsRecord().Get<std::string>("id");
            // An existing entry is left alone, so the first world to use an id stays its owner. If
            // "cafe" claims "tea" and "diner" lists it later, the owner is still "cafe" and the
            // finding goes to the diner's file. A repeat within one world passes, as owner and
            // worldID are then equal.
            const std::string& owner = owners.try_emplace(id, worldID).first->second;
            place.Within(id).Expect(owner == worldID, "is also an id in the world \"{0}\"", owner);
        }
    }
}

} // namespace

void CheckWorlds(Findings& findings) {
    OrderedMap<std::string, std::string> owners;
    for (const std::string& path : JsonFilesIn("data/worlds")) {
        CheckFile(findings, path, [&](const Place& place, const KeyedRecord& record) {
            // Ids are claimed before the world is built, because an exception in CheckWorld ends
            // the work on this file and later files still need its claims.
            ClaimIDs(place, record, owners);
            CheckWorld(place, record);
        });
    }
}
