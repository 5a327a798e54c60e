#pragma once

#include "check/place.h"
#include "content/world/world_data.h"

/// One world that has been read, with what its checks share.
struct WorldUnderCheck {
    const Place& place;
    const KeyedRecord& record;
    const WorldData& world;
    /// Where the seats and the stations stand in its kitchen.
    const KeyedRecord& arrangement;
};

/// Ingredients, appliances, recipes and orders.
void CheckMenu(const WorldUnderCheck& subject);
/// Levels, nodes and gates.
void CheckLevels(const WorldUnderCheck& subject);
