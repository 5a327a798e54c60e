/*
 * Coroutines that open or close a loading screen and wait on its state, or wait out two frames.
 */
#include "kitchen/scene/screen_cover.h"

#include "framework/core/service_locator.h"
#include "framework/navigation/navigation_scene_manager.h"

using namespace Corvane;
using State = AbstractLoadingScreen::LoadingScreenState;

// The arguments are taken by value because the coroutine may still run after the caller's own are
// gone.
Routine CoverScreen(std::string loadingScreenID, AbstractLoadingScreen::SetupData data) {
    const auto screen = ServiceLocator::Get<NavigationSceneManager>()->GetLoadingScreen(loadingScreenID);
    if (!screen) co_return;
    screen->Open(data);
    // Waits only for the end of Opening, so any later state releases it.
    co_await WaitUntil([screen] { return screen->State() != State::Opening; });
}

Routine UncoverScreen(std::string loadingScreenID) {
    const auto screen = ServiceLocator::Get<NavigationSceneManager>()->GetLoadingScreen(loadingScreenID);
    if (!screen) co_return;
    screen->Close();
    co_await WaitUntil([screen] { return screen->State() != State::Closing; });
}

Routine LetSceneSettle() {
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
}
