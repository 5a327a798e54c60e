#pragma once

class EntityData;

/// The player flags that say which nodes and gates have been shown to the player as reached.
namespace ReachFlags {

bool IsSet(const EntityData& nodeOrLock);
void Set(const EntityData& nodeOrLock);

} // namespace ReachFlags
