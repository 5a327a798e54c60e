#pragma once

#include <string>

/// The scene that the game begins in: the service registry and the start-up controller, in front of the splash
/// screen's backdrop. A development scene, when one is named, is entered in place of the game's first scene.
void BuildStartupScene(std::string developmentScene = {});

/// The scene that stays loaded beside every other: the busy spinner, the confetti cannons, and the debug menu for as
/// long as it lasts.
void BuildStaticScene();
