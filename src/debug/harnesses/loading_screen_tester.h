#pragma once

#include "framework/navigation/abstract_loading_screen.h"

/// Opens and closes a loading screen, slowly or at once, and logs its four events, to try a loading screen in a test
/// scene.
class LoadingScreenTester : public Component {
public:
    explicit LoadingScreenTester(Ref<Corvane::AbstractLoadingScreen> loadingScreen)
        : loadingScreen(std::move(loadingScreen)) {}

    void StartStep() override;
    void DestroyStep() override;

    void OpenLoadingScreen();
    void OpenImmediate();
    void CloseLoadingScreen();
    void CloseImmediate();

    void OnWillOpen();
    void OnOpen();
    void OnWillClose();
    void OnClosed();

private:
    Ref<Corvane::AbstractLoadingScreen> loadingScreen;
};
