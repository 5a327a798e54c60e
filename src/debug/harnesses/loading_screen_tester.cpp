/*
 * Drives a loading screen from buttons and logs each event that it raises. StartStep subscribes to
 * the four events and DestroyStep unsubscribes, while the open and close methods just pass the
 * request on. Comparing the log with the button pressed shows whether the events arrive, and in
 * which order.
 */
#include "debug/harnesses/loading_screen_tester.h"

#include "engine/core/log.h"

void LoadingScreenTester::StartStep() {
    loadingScreen->OnLoadingScreenWillOpen.Add(this, &LoadingScreenTester::OnWillOpen);
    loadingScreen->OnLoadingScreenOpen.Add(this, &LoadingScreenTester::OnOpen);
    loadingScreen->OnLoadingScreenWillClose.Add(this, &LoadingScreenTester::OnWillClose);
    loadingScreen->OnLoadingScreenClosed.Add(this, &LoadingScreenTester::OnClosed);
}

// Mirrors StartStep, so a handler added there needs its removal here. The check covers a screen
// that is already gone when the tester is destroyed.
void LoadingScreenTester::DestroyStep() {
    if (!loadingScreen) return;
    loadingScreen->OnLoadingScreenWillOpen.Remove(this, &LoadingScreenTester::OnWillOpen);
    loadingScreen->OnLoadingScreenOpen.Remove(this, &LoadingScreenTester::OnOpen);
    loadingScreen->OnLoadingScreenWillClose.Remove(this, &LoadingScreenTester::OnWillClose);
    loadingScreen->OnLoadingScreenClosed.Remove(this, &LoadingScreenTester::OnClosed);
}

void LoadingScreenTester::OpenLoadingScreen() {
    loadingScreen->Open();
}

// Uses the same four handlers as the animated path, so the two can be compared in the log.
void LoadingScreenTester::OpenImmediate() {
    loadingScreen->OpenImmediate();
}

void LoadingScreenTester::CloseLoadingScreen() {
    loadingScreen->Close();
}

void LoadingScreenTester::CloseImmediate() {
    loadingScreen->CloseImmediate();
}

void LoadingScreenTester::OnWillOpen() {
    Log::Info("Loading screen will open event received.");
}

void LoadingScreenTester::OnOpen() {
    Log::Info("Loading screen completely open event received.");
}

void LoadingScreenTester::OnWillClose() {
    Log::Info("Loading screen will close event received.");
}

void LoadingScreenTester::OnClosed() {
    Log::Info("Loading screen closed event received.");
}
