/*
 * Takes a person from the shared pool, sets it up for one random lifetime, and gives it back when
 * its fade ends. The subclasses decide only whether it stands or walks.
 */
#include "map/people/map_person_spawner.h"

#include "engine/core/random.h"
#include "framework/core/scene_object_utility.h"
#include "map/people/map_person.h"

using namespace Corvane;

void MapPersonSpawner::SpawnPerson() {
    activePerson = personPool->RequestObject();
    activePerson->Object().SetActive(true);
    // The scale is set anew each time, which also undoes the mirroring a walker may have had in
    // its last life.
    SceneObjectUtility::SetParent(activePerson, Object(), {.localScale = spawnedPersonScale});
    activePerson->SetSortingOrder(sortingOrder);
    activePerson->OnFadeOutComplete.Add(this, &MapPersonSpawner::HandlePersonWalkComplete);
    SetupSpawnedPerson(*activePerson, Random::Range(minSpawnedLifetime, maxSpawnedLifetime));
}

void MapPersonSpawner::HandlePersonWalkComplete(Ref<MapPerson> person) {
    // The person may next serve another spawner, so this one must stop listening before the
    // release.
    person->OnFadeOutComplete.RemoveAll(this);
    personPool->Release(person);
    activePerson = nullptr;
    OnPersonCleared(this);
}

void StaticMapPersonSpawner::SetupSpawnedPerson(MapPerson& person, float lifetime) {
    person.InitializeStaticCharacter(lifetime);
}

void MovementMapPersonSpawner::SetupSpawnedPerson(MapPerson& person, float lifetime) {
    person.InitializeMoving(lifetime, endPos);
    // Walkers heading left, or straight up or down, are mirrored: a scale of (1, 1) becomes (-1,
    // 1).
    if (endPos.x <= 0) person.Object().SetLocalScale(person.Object().LocalScale() * Vec2(-1, 1));
}
