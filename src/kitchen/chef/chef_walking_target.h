#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class ChefController;

enum class ChefDirection { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// A place that the chef can be sent to, which shows where it stands in her walk queue.
class IChefWalkingTarget : public Component {
public:
    virtual Vec2 ChefTargetPosition() const = 0;
    virtual ChefDirection ArrivalFacingDirection() const = 0;
    /// False when she could do nothing there.
    virtual bool HandleChefArrival(ChefController& chef) = 0;
    virtual void AddQueueNumber(int number) = 0;
    virtual void ClearQueueNumbers() = 0;
};
