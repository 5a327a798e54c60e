#pragma once

#include "engine/scene/component.h"
#include "kitchen/kitchen_fwd.h"

class KitchenController;

/// Sends coins from each served customer up to the corner of the screen that shows the level's goal.
class FlyingCoins : public Component {
public:
    explicit FlyingCoins(KitchenController& kitchen);

private:
    void HandleCustomerServed(CustomerPtr customer);
    Routine Fly(Vec2 start, int index, int count);

    Ref<KitchenController> kitchen;
};
