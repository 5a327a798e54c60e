#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "map/people/map_person_spawner.h"

/// Keeps a map peopled. It owns the pool of people, and every so often tops their number up at free spawners.
class MapPersonController : public Component {
public:
    struct Parts {
        Template<MapPerson> worldPersonTemplate;
        std::vector<Ref<MapPersonSpawner>> spawners;
        Ref<SceneObject> inactiveContainer;
        int minActivePeople = 3;
        float spawnCheckTime = 10;
    };

    explicit MapPersonController(Parts parts) : parts(std::move(parts)) {}

    void StartStep() override;

private:
    Ref<MapPerson> CreateNewMapPerson();
    void ResetMapPerson(Ref<MapPerson>& person);
    void SpawnPerson();
    void CheckSpawns();
    void HandleSpawnTimer();
    void HandleMapPersonComplete(Ref<MapPersonSpawner> spawner);

    Parts parts;
    std::vector<Ref<MapPersonSpawner>> freePersonSpawners;
    std::vector<Ref<MapPersonSpawner>> activePersonSpawners;
    double lastCheckTime = 0;
};
