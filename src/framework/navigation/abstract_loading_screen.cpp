/*
 * Moves a loading screen through Closed, Opening, Open and Closing. Each request first passes
 * BeginOpening or BeginClosing, which checks the state, stops the running transition and sets the
 * new state. Then either a routine animates the change or the immediate path makes it within the
 * call, and both finish in OpenComplete or CloseComplete.
 */
#include "framework/navigation/abstract_loading_screen.h"

#include "engine/core/engine.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace Corvane::inline SceneManagement {

std::string AbstractLoadingScreen::LoadingScreenID() const {
    return ReplaceAll(Object().Name(), "(Clone)", "");
}

void AbstractLoadingScreen::Open(const SetupData& data) {
    if (BeginOpening(data)) transition = StartRoutine(OpenRoutine());
}

void AbstractLoadingScreen::OpenImmediate(const SetupData& data) {
    if (!BeginOpening(data)) return;
    InstantOpen();
    OpenComplete();
}

void AbstractLoadingScreen::Close() {
    if (BeginClosing()) transition = StartRoutine(CloseRoutine());
}

void AbstractLoadingScreen::CloseImmediate() {
    if (!BeginClosing()) return;
    OnLoadingScreenWillClose();
    InstantClose();
    CloseComplete();
}

bool AbstractLoadingScreen::IsOpenOrOpening() const {
    return State() == LoadingScreenState::Opening || State() == LoadingScreenState::Open;
}

bool AbstractLoadingScreen::BeginOpening(const SetupData& data) {
    if (IsOpenOrOpening()) return false;
    transition.Stop();
    currentLoadingScreenState = LoadingScreenState::Opening;
    // The scene change waits for this screen, so it opens even when it could not be dressed.
    Engine::Guard([&] { HandleLoadingData(data); }, [this] { return Describe(); });
    OnLoadingScreenWillOpen();
    Object().SetActive(true);
    // A handler of the event above may already have asked for a close. The state is then no longer
    // Opening, and the caller must not start an open animation over it.
    return State() == LoadingScreenState::Opening;
}

bool AbstractLoadingScreen::BeginClosing() {
    if (!IsOpenOrOpening()) return false;
    transition.Stop();
    currentLoadingScreenState = LoadingScreenState::Closing;
    return true;
}

Routine AbstractLoadingScreen::OpenRoutine() {
    co_await AnimateOpen();
    OpenComplete();
}

Routine AbstractLoadingScreen::CloseRoutine() {
    // With a minimum of 2 seconds and a screen that has been open for 0.5, this waits 1.5 more.
    co_await WaitForRealSeconds(minimumDisplayTime - static_cast<float>(Time::UnscaledSinceStart() - openTime));
    OnLoadingScreenWillClose();
    // A handler of that event may have reopened the screen, and this close must then not go on.
    if (State() != LoadingScreenState::Closing) co_return;
    co_await AnimateClosed();
    CloseComplete();
}

void AbstractLoadingScreen::OpenComplete() {
    openTime = Time::UnscaledSinceStart();
    currentLoadingScreenState = LoadingScreenState::Open;
    OnLoadingScreenOpen();
}

void AbstractLoadingScreen::CloseComplete() {
    currentLoadingScreenState = LoadingScreenState::Closed;
    Object().SetActive(false);
    OnLoadingScreenClosed();
}

} // namespace Corvane::inline SceneManagement
