/*
 * Runs the game without its scenes, so that single popups can be opened and pressed through the
 * driver. Launch begins a run, and the helpers wait for a button before they press it and then let
 * the popups settle.
 */
#include "popup_driver_fixture.h"

#include "app/pn_constants.h"
#include "app/startup/pn_service_locator.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/ui/controls/button.h"
#include "progression/clock/date_utils.h"
#include "services/screens/platform_screens.h"

namespace {

void StartWithoutScenes() {
    ASSERT_TRUE(Files::Write(PNConstants::PRIVACY_POLICY_FILE_PATH(), PNConstants::ACCEPT_PRIVACY_POLICY_FILE_CONTENT));
    Assets::SupplyText();
    InstallPlatformScreens();
    SceneObject::Create("Services")->AddComponent<PNServiceLocator>();
}

} // namespace

void PopupDriverFixture::Launch(int width, int height) {
    // Read before the old driver goes, so that a new launch carries on from the time already
    // skipped to.
    const int64_t now = driver ? DateUtils::UnixTime() : START_TIME;
    StopEngine();
    driver.reset();
    driver.emplace(
        Driver::Options{.setup = setup, .now = now, .width = width, .height = height, .start = StartWithoutScenes});
    driver->Wait(2);
}

void PopupDriverFixture::Tap(std::string_view path) {
    driver->WaitUntilTappable(path);
    driver->Tap(path);
    driver->Wait(1.5);
}

void PopupDriverFixture::PressTwice(std::string_view path) {
    driver->WaitUntilTappable(path);
    const auto button = driver->FindTappable(path)->object->GetComponent<Button>();
    // No frame runs between the clicks, so the second arrives before the popup can close.
    button->OnClick();
    button->OnClick();
    driver->Wait(1.5);
}

void PopupDriverFixture::CloseVideo(bool watched) {
    driver->Wait(watched ? 15 : 1);
    Tap("HouseClip/Corner/Button - Close");
}
