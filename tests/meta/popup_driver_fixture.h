#pragma once

#include "drive/driver.h"
#include "support/services_fixture.h"

/// The real services and the platform's screens under the driver's finger, with no scene: a test opens the popup that
/// it is about and goes on by taps.
class PopupDriverFixture : public ServicesFixture {
public:
    /// Begins a new run, after quitting the present one.
    void Launch(int width = 1280, int height = 720);

    template <class T>
    Ref<T> Open(const Template<T>& popupTemplate) {
        const auto popup = Corvane::ServiceLocator::Get<Corvane::PopupManager>()->CreateAndDisplayPopup(popupTemplate);
        driver->Wait(1);
        return popup;
    }

    /// Waits until it can be tapped, taps it, and lets whatever that starts come to rest.
    void Tap(std::string_view path);
    /// Two presses within one frame, as two fingers can make.
    void PressTwice(std::string_view path);
    /// Closes the video that is playing, after watching all of it or just a second.
    void CloseVideo(bool watched = true);
    /// What the first text on that path shows; empty when none is in view.
    std::string TextAt(std::string_view path) const { return driver->TextAt(path); }

    static int64_t Coins() { return Data().GetCurrencyValue("soft_currency"); }
    static int64_t Gems() { return Data().GetCurrencyValue("hard_currency"); }

    std::optional<Driver> driver;
};
