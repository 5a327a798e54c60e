/*
 * Builds the listing of standard worlds and moves the player between worlds. Three collections
 * describe the same worlds and must change together: worldDataMap finds one by id,
 * orderedWorldListing keeps them sorted by WorldIndex, and levelToWorldMap leads from a level to
 * its world. Event worlds stay apart in eventWorlds and are brought in by the lookups. Switching
 * first clears currentWorld, then sets and saves the new one before OnWorldLoaded runs.
 */
#include "progression/data_manager.h"

#include "app/streaming/resource_manager.h"
#include "content/world/world_data.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "progression/loading/content_files.h"
#include "progression/loading/tuning.h"
#include "progression/player/player_data.h"

using namespace Corvane;

void DataManager::InitializeWorldData() {
    worldDataMap.clear();
    orderedWorldListing.clear();
    levelToWorldMap.clear();
    for (const std::string& file : ServiceLocator::Get<ResourceManager>()->DefaultWorlds()) {
        ContentFiles::Read(file, [this](const KeyedRecord& world) { LoadWorldData(world); });
    }
}

void DataManager::LoadWorldData(const KeyedRecord& serializedWorld) {
    UpdateWorldDataListing(SerializationUtils::CreateSharedObject<WorldData>(serializedWorld));
}

void DataManager::UpdateWorldDataListing(const std::shared_ptr<WorldData>& newWorld) {
    // Must run first, while the map still holds the old version, whose levels and place in the
    // order have to go.
    RemoveWorldData(newWorld->ID());
    worldDataMap[newWorld->ID()] = newWorld;
    // A world with an index already in use goes after its equals: with 1, 2, 2, 3 a new 2 lands
    // before the 3.
    const auto place =
        std::ranges::upper_bound(orderedWorldListing, newWorld->WorldIndex(), {}, &WorldData::WorldIndex);
    orderedWorldListing.insert(place, newWorld);
    for (const std::string& levelID : newWorld->GetLevelIDs()) levelToWorldMap[levelID] = newWorld->ID();
}

void DataManager::RemoveWorldData(const std::string& worldID) {
    const auto world = ValueOr(worldDataMap, worldID);
    if (!world) return;
    std::erase(orderedWorldListing, world);
    for (const std::string& levelID : world->GetLevelIDs()) levelToWorldMap.erase(levelID);
}

void DataManager::LoadWorld(const std::string& worldID, Action onWorldLoaded) {
    StartRoutine(SwitchToWorld(worldID, std::move(onWorldLoaded)));
}

// Takes its arguments by value, since the routine goes on after the caller's strings may be gone.
// An unknown id falls back to the default world; without that one the game aborts.
Routine DataManager::SwitchToWorld(std::string worldID, Action onWorldLoaded) {
    co_await UnloadCurrentWorld();
    auto world = GetWorldDataByID(worldID);
    if (!world) world = GetWorldDataByID(tuning->defaultWorld);
    if (!world) {
        Application::Abort(Format("Cannot read {0}: the default world is not a world", ContentFiles::STATIC_DATA));
        co_return;
    }

    currentWorld = world;
    if (world->TypeOfWorld() == WorldData::WorldType::Event) {
        // lastLoadedWorld is left alone, so that GetLastLoadedWorld can return to it once the
        // event is over.
        playerData->lastLoadedEventWorld = world->ID();
    } else {
        playerData->lastLoadedWorld = world->ID();
        playerData->lastLoadedEventWorld.clear();
    }
    Save();
    OnWorldLoaded(world);
    onWorldLoaded();
}

Routine DataManager::UnloadCurrentWorld() {
    // currentWorld is already null when OnWorldUnloaded runs. If no world was loaded before, null
    // is passed as the old world.
    OnWorldUnloaded(std::exchange(currentWorld, nullptr));
    co_await WaitForEndOfFrame();
}

std::string DataManager::GetLastLoadedWorld() const {
    const std::string& eventWorldID = playerData->lastLoadedEventWorld;
    const bool wasInEvent = !eventWorldID.empty() && IsEventWorldActive(eventWorldID);
    const std::string& worldID = wasInEvent ? eventWorldID : playerData->lastLoadedWorld;
    return IsValidWorld(worldID) ? worldID : tuning->defaultWorld;
}

bool DataManager::IsValidWorld(const std::string& worldID) const {
    return worldDataMap.contains(worldID) || IsEventWorld(worldID);
}

std::shared_ptr<WorldData> DataManager::GetWorldDataByID(const std::string& worldID) const {
    return GetEntityItemByID(worldID, worldDataMap, eventWorlds);
}

std::string DataManager::GetWorldIDForLevel(const std::string& levelID) const {
    std::string worldID = ValueOr(levelToWorldMap, levelID);
    if (worldID.empty()) Log::Error("Cannot find world for levelID: {0} check the loaded world list.", levelID);
    return worldID;
}

std::shared_ptr<WorldData> DataManager::GetWorldForLevel(const std::string& levelID) const {
    return GetWorldDataByID(GetWorldIDForLevel(levelID));
}

DataManager::List<WorldData> DataManager::GetLoadedWorldData(bool includeEventWorlds) const {
    // This is a copy, so adding event worlds leaves orderedWorldListing as it is.
    List<WorldData> worlds = orderedWorldListing;
    if (includeEventWorlds) std::ranges::copy(EntitiesOf(eventWorlds), std::back_inserter(worlds));
    return worlds;
}

bool DataManager::IsLastWorld(const WorldData& world) const {
    return !orderedWorldListing.empty() && orderedWorldListing.back()->Equals(world);
}

std::shared_ptr<IngredientData> DataManager::GetIngredientByID(const std::string& ingredientID) const {
    return currentWorld ? currentWorld->GetIngredientByID(ingredientID) : nullptr;
}
