#pragma once

#include "app/ui_kit/part.h"

class AbstractGateController;
class Button;
class EventReward;
class LockData;
class MapLockController;
class MapNodeController;
class NodeData;
class TruckUnlockReward;
class WorldData;

/// What stands on a map's path. Each is centred on a point of the road, in the canvas's pixels, and path items are
/// named after their records.
namespace path {

Ref<MapNodeController> Node(kit::Node canvas, Vec2 at, const NodeData& record, Ref<AbstractGateController> gateBefore);
Ref<AbstractGateController> Gate(kit::Node canvas, Vec2 at, const LockData& record, Ref<TruckUnlockReward> truck);
Ref<MapLockController> FinalLock(kit::Node canvas, Vec2 at, const std::string& lockID, Ref<EventReward> reward);

Ref<TruckUnlockReward> Truck(kit::Node canvas, Vec2 at, const WorldData& world);
Ref<EventReward> EventTruck(kit::Node canvas, Vec2 at, const WorldData& world);

Ref<Button> WorldSelectSign(kit::Node canvas, Vec2 at);
kit::Node ComingSoonSign(kit::Node canvas, Vec2 at);

} // namespace path
