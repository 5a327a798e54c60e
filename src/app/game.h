#pragma once

#include <string>

/// Registers the game's scenes with the running engine and loads the start-up scene, which does the rest. A
/// development scene, when one is named, is entered in place of the game's first scene.
void StartGame(std::string developmentScene = {});
