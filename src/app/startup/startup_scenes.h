#pragma once

/// The scene that the game begins in: the service registry and the start-up controller, in front of the splash
/// screen's backdrop.
void BuildStartupScene();

/// The scene that stays loaded beside every other: the busy spinner and the confetti cannons.
void BuildStaticScene();
