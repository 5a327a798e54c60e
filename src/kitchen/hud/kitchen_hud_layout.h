#pragma once

#include "kitchen/kitchen_parts.h"

class SceneObject;

/// Builds the head-up display, the pause menu, the fail animations and the power-up intro, and enters them in `parts`.
void BuildKitchenHud(Ref<SceneObject> root, KitchenParts& parts);
