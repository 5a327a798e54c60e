/*
 * Keeps up the number of people on a map by moving spawners between a free and an active list. At
 * the start and then at intervals, it fills the shortfall from random free spawners, and a spawner
 * returns to the free list when its person has faded out. All spawners draw on one shared pool,
 * whose idle people wait deactivated in a container.
 */
#include "map/people/map_person_controller.h"

#include <functional>

#include "engine/core/time.h"
#include "framework/core/scene_object_utility.h"
#include "framework/util/list_utils.h"
#include "map/people/map_person.h"
#include "progression/clock/time_manager.h"

using namespace Corvane;

void MapPersonController::StartStep() {
    const auto personPool = std::make_shared<MapPersonPool>(
        std::bind_front(&MapPersonController::CreateNewMapPerson, this),
        std::bind_front(&MapPersonController::ResetMapPerson, this), parts.minActivePeople);
    for (const auto& spawner : parts.spawners) {
        spawner->Initialize(personPool);
        spawner->OnPersonCleared.Add(this, &MapPersonController::HandleMapPersonComplete);
    }
    freePersonSpawners = parts.spawners;
    CheckSpawns();
    ServiceLocator::Get<TimeManager>()->UpdateTick.Add(this, &MapPersonController::HandleSpawnTimer);
}

Ref<MapPerson> MapPersonController::CreateNewMapPerson() {
    const auto person = parts.worldPersonTemplate.Instantiate(parts.inactiveContainer);
    person->Object().SetActive(false);
    return person;
}

void MapPersonController::ResetMapPerson(Ref<MapPerson>& person) {
    SceneObjectUtility::SetParent(person, parts.inactiveContainer);
    person->Object().SetActive(false);
}

void MapPersonController::SpawnPerson() {
    // With no spawner free, the map simply stays below its minimum until a later check.
    if (freePersonSpawners.empty()) return;
    const Ref<MapPersonSpawner> spawner = ListUtils::RandomElement(freePersonSpawners);
    std::erase(freePersonSpawners, spawner);
    activePersonSpawners.push_back(spawner);
    spawner->SpawnPerson();
}

void MapPersonController::CheckSpawns() {
    // Counts attempts, not successes, so it ends even when spawners run out. With a minimum of 3
    // and one active spawner, it tries twice.
    for (auto count = std::ssize(activePersonSpawners); count < parts.minActivePeople; ++count) SpawnPerson();
    lastCheckTime = Time::SinceStart();
}

void MapPersonController::HandleSpawnTimer() {
    // The time of the last check stands still while the map is hidden, so an overdue check runs on
    // the first tick after it returns.
    if (Object().IsActiveInHierarchy() && Time::SinceStart() > lastCheckTime + parts.spawnCheckTime) CheckSpawns();
}

// Only frees the spawner. The replacement waits for the next check, so the number can dip for a
// while.
void MapPersonController::HandleMapPersonComplete(Ref<MapPersonSpawner> spawner) {
    std::erase(activePersonSpawners, spawner);
    freePersonSpawners.push_back(std::move(spawner));
}
