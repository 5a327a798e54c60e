#pragma once

/// Registers the game's scenes with the running engine and loads the start-up scene, which does the rest.
void StartGame();
