#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/core/object_pool.h"

class MapPerson;

using MapPersonPool = Corvane::ObjectPool<Ref<MapPerson>>;

/// A place on a map where people appear, one at a time.
class MapPersonSpawner : public Component {
public:
    void Initialize(std::shared_ptr<MapPersonPool> pool) { personPool = std::move(pool); }
    void SpawnPerson();
    bool HasPerson() const { return static_cast<bool>(activePerson); }

    Event<Ref<MapPersonSpawner>> OnPersonCleared;

    float minSpawnedLifetime = 10;
    float maxSpawnedLifetime = 14;
    Vec2 spawnedPersonScale{1};
    int sortingOrder = 0;

private:
    virtual void SetupSpawnedPerson(MapPerson& person, float lifetime) = 0;
    void HandlePersonWalkComplete(Ref<MapPerson> person);

    std::shared_ptr<MapPersonPool> personPool;
    Ref<MapPerson> activePerson;
};

/// Its people stand about.
class StaticMapPersonSpawner : public MapPersonSpawner {
private:
    void SetupSpawnedPerson(MapPerson& person, float lifetime) override;
};

/// Its people walk in a straight line to `endPos`, which is measured from the spawner.
class MovementMapPersonSpawner : public MapPersonSpawner {
public:
    explicit MovementMapPersonSpawner(Vec2 endPos) : endPos(endPos) {}

private:
    void SetupSpawnedPerson(MapPerson& person, float lifetime) override;

    Vec2 endPos;
};
