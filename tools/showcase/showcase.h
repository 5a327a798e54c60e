#pragma once

#include "engine/scene/component.h"

/// A scene that uses every facility of the engine and nothing of the game but its art, to look at after changing the
/// engine. It is built into the running engine's active scene.
namespace showcase {

void Build();

/// Its three parts. The panels stand at the left and the right of `canvas`.
void BuildWorld();
void BuildTextPanel(SceneObject& canvas);
void BuildControlPanel(SceneObject& canvas);

} // namespace showcase
