#pragma once

#include "kitchen/kitchen_parts.h"

class SceneObject;

// Each station is an object with a collider, a "Figure" and a "UI" canvas. The stage puts them in their places.

Ref<ApplianceSlot> BuildApplianceSlot(Ref<SceneObject> root);
Ref<IngredientSlot> BuildIngredientSlot(Ref<SceneObject> root);
Ref<HoldingTray> BuildHoldingTray(Ref<SceneObject> root);
Ref<TrashCan> BuildTrashCan(Ref<SceneObject> root);
Ref<CustomerSlot> BuildCustomerSlot(Ref<SceneObject> root);
