#pragma once

#include "framework/navigation/abstract_loading_screen.h"

// For changing levels without leaving the scene. An unknown loading screen is logged, and the change goes on in view.

/// Opens the loading screen and waits until it hides everything.
Routine CoverScreen(std::string loadingScreenID, Corvane::AbstractLoadingScreen::SetupData data = {});
/// Closes it and waits until it has gone.
Routine UncoverScreen(std::string loadingScreenID);
/// Waits until what has just been made or destroyed has had its first or last frame.
Routine LetSceneSettle();
