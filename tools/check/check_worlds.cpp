#include "app/streaming/resource_address.h"
#include "check/checks.h"
#include "check/expectations.h"
#include "check/world_under_check.h"

using namespace Corvane::SerializationUtils;

namespace {

/// The player's record knows these by id alone, so two worlds that shared one would share its progress.
constexpr std::array SAVED_LISTS = {"ingredients", "appliances", "levelData", "nodes", "locks"};

void CheckWorld(const Place& place, const KeyedRecord& record) {
    const auto world = CreateSerializedObject<WorldData>(record);
    ExpectWorld(place, world.ID());
    ExpectAsset(place, {world.MapBundleID(), world.MapAsset()});
    const KitchenData& kitchen = world.WorldKitchen();
    for (const auto& layer : {kitchen.KitchenOutside(), kitchen.KitchenBackground(), kitchen.KitchenForeground()}) {
        ExpectSprite(place, layer);
    }
    for (const auto& music : {world.MapBGM(), kitchen.KitchenBGM()}) ExpectSound(place, music);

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
            ClaimIDs(place, record, owners);
            CheckWorld(place, record);
        });
    }
}
