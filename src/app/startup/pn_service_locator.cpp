/*
 * Starts the services in two stages, with the privacy terms between them. The first binds all the
 * templates and starts resources, language and popups, which the terms popup relies on. The second
 * follows after the first frame when the policy file exists, and otherwise when the popup closes.
 * Both ways lead through `OnLegalPopupAccepted`, which sets the flag that the start-up controller
 * waits for.
 */
#include "app/startup/pn_service_locator.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "app/pn_constants.h"
#include "app/popups/legal_popup.h"
#include "app/settings.h"
#include "app/startup/service_templates.h"
#include "app/streaming/resource_manager.h"
#include "app/streaming/streamed_resource.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/connectivity_tester.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "framework/popups/popup_manager.h"
#include "meta/store/store_manager.h"
#include "platform/ad_service.h"
#include "platform/device.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/pn_backend_controller.h"
#include "services/notifications/notification_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

namespace {

/// Without its services the game could only sit on the splash screen for ever.
template <class Work>
void AbortOnFailure(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Application::Abort(Format("The game could not start: {0}", failure.what()));
        // Rethrowing keeps the caller from going on, so `servicesStarted` stays false after a
        // failed second stage.
        throw;
    }
}

} // namespace

void PNServiceLocator::Initialize() {
    AbortOnFailure([this] { StartFirstServices(); });
    // The file's presence is taken to mean that the terms were accepted on an earlier start.
    if (Files::Exists(PNConstants::PRIVACY_POLICY_FILE_PATH())) {
        StartRoutine(StartAfterTheFirstFrame());
        return;
    }

    Get<LanguageManager>()->SetTemporaryLanguage();
    const auto legalPopup = Get<PopupManager>()->CreateAndDisplayPopup(LegalPopupTemplate());
    // Closing the popup is what counts as acceptance here; no separate answer is read from it.
    legalPopup->OnPopupClosed.Add(this, &PNServiceLocator::OnLegalPopupAccepted);
}

Routine PNServiceLocator::StartAfterTheFirstFrame() {
    // The splash is drawn before the content and the save are read, which take longer than all else at start.
    co_await WaitUntil([] { return Time::FrameCount() > 1; });
    OnLegalPopupAccepted();
}

void PNServiceLocator::StartFirstServices() {
    // The templates are bound first because each `Get` that follows looks up a service bound here.
    BindServiceTemplates();
    Get<ResourceManager>()->Initialize();
    Get<LanguageManager>()->Initialize();
    Get<PopupManager>()->Initialize();
}

void PNServiceLocator::OnLegalPopupAccepted() {
    AbortOnFailure([this] { StartRemainingServices(); });
    servicesStarted = true;
}

void PNServiceLocator::StartRemainingServices() {
    StartSocialNetwork();
    Get<AnalyticsManager>()->Initialize();
    Get<NotificationManager>()->Initialize();
    Get<NavigationSceneManager>()->Initialize();
    // The tester is already in place under the backend's object when the backend is initialized on
    // the next line.
    StartConnectivityTester();
    Get<PNBackendController>()->Initialize();
    Get<DataManager>()->Initialize();
    Get<AudioManager>()->Initialize();
    Get<AdManager>()->Initialize();
    Get<TutorialManager>()->Initialize();
    Get<StoreManager>()->Initialize();
    // This is reached only with the policy file present or after the terms popup has closed, so
    // consent is passed as true without another question.
    Platform::Get().ads->SetConsent(true);
}

void PNServiceLocator::StartConnectivityTester() {
    // It pings as soon as it is made. Under the backend client, which listens to it, it outlives every scene.
    Get<PNBackendController>()
        ->Object()
        .AddChild("ConnectivityTester")
        ->AddComponent<ConnectivityTester>(Settings::Get("checkIP"));
}

void PNServiceLocator::StartSocialNetwork() {
    ISocialService& social = *Platform::Get().social;
    // A service that is already running needs only to be activated; otherwise activation is left
    // to the callback.
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize({this, &PNServiceLocator::HandleSocialInitialized},
                      {this, &PNServiceLocator::HandleSocialTakeover});
}

void PNServiceLocator::HandleSocialInitialized() {
    ISocialService& social = *Platform::Get().social;
    // The callback does not say whether it succeeded, so the state is asked again. A failure is
    // logged and does not hold up the other services.
    if (social.IsInitialized()) return social.ActivateApp();
    Log::Info("The social network service failed to initialize.");
}

void PNServiceLocator::HandleSocialTakeover(bool isGameShown) {
    // A scale of 0 halts scaled time while the service's own view covers the game, and 1 lets it
    // run again.
    Time::SetTimeScale(isGameShown ? 1 : 0);
}

void PNServiceLocator::PrintResourceStats() {
    StreamedResource::PrintResourceStatus();
}
