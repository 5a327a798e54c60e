#pragma once

#include "framework/navigation/navigation_scene_manager.h"

/// The navigation service with its canvas and the game's three loading screens.
Template<Corvane::NavigationSceneManager> NavigationSceneManagerTemplate();

/// The picture behind the logo, which the start-up scene shows too so that the splash screen takes over unnoticed.
void BuildSplashBackdrop(Ref<SceneObject> parent);
