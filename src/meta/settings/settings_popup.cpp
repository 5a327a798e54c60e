/*
 * Keeps the settings widgets in step with the services that own the values. Opening the popup
 * subscribes to the toggles, fills the language page and ends in `UpdateUI`, which redraws
 * everything from the current page and the services. The popup itself stores only which page is
 * shown.
 */
#include "meta/settings/settings_popup.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "meta/settings/language_button.h"
#include "platform/game_services.h"
#include "services/notifications/notification_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

void SettingsPopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AnimatedPopup::OnPopupWillOpen(manager);
    const auto audio = ServiceLocator::Get<AudioManager>();
    // A toggle says on where the audio manager says muted, so the value is inverted here and
    // inverted back in `UpdateUI`.
    parts.musicToggle->OnValueChanged.Add(this, [audio](bool on) { audio->SetMusicMuted(!on); });
    parts.sfxToggle->OnValueChanged.Add(this, [audio](bool on) { audio->SetSFXMuted(!on); });
    parts.notificationToggle->OnValueChanged.Add(this, &SettingsPopup::HandleNotificationToggle);

    const auto tutorials = ServiceLocator::Get<TutorialManager>();
    // Checked on opening and not in `UpdateUI`, so the row does not appear or vanish while the
    // player moves between pages.
    parts.notificationRow->SetActive(tutorials->IsTutorialFlagComplete(DAILY_REWARD_TUTORIAL_FLAG));
    parts.languagesPage->Populate();
    UpdateUI();
}

void SettingsPopup::ShowPage(SettingsState page) {
    currentState = page;
    UpdateUI();
}

void SettingsPopup::UpdateUI() {
    parts.versionField->SetText(Format(VERSION_FORMATTER, Application::VERSION));
    // The three comparisons exclude one another, so showing one page hides the other two.
    parts.mainPage->SetActive(currentState == SettingsState::Settings);
    parts.languagesPage->Object().SetActive(currentState == SettingsState::Languages);
    parts.creditPage->SetActive(currentState == SettingsState::Credits);

    const auto audio = ServiceLocator::Get<AudioManager>();
    // A setter that notifies would run the handlers added on opening and, for notifications, start
    // a new request just from drawing the page.
    parts.musicToggle->SetIsOnWithoutNotify(!audio->MusicMuted());
    parts.sfxToggle->SetIsOnWithoutNotify(!audio->SFXMuted());
    parts.notificationToggle->SetIsOnWithoutNotify(ServiceLocator::Get<NotificationManager>()->NotificationsEnabled());
}

// Locks the toggle until the answer arrives, so that it cannot start a second request while the
// first is pending.
void SettingsPopup::HandleNotificationToggle(bool on) {
    parts.notificationToggle->SetInteractable(false);
    ServiceLocator::Get<NotificationManager>()->SetNotificationState(on,
                                                                     {this, &SettingsPopup::HandleNotificationAnswer});
}

// Shows the state that was reported back, not the one that was asked for. Setting it without
// notifying keeps this from starting another request.
void SettingsPopup::HandleNotificationAnswer(bool on) {
    parts.notificationToggle->SetInteractable(true);
    parts.notificationToggle->SetIsOnWithoutNotify(on);
}

void SettingsPopup::HandleContactButton() {
    PNUtils::OpenLink(PNConstants::SUPPORT_URL());
}

void SettingsPopup::HandleStoreButton() {
    PNUtils::OpenLink(PNConstants::STORE_PAGE_PATH());
}

void SettingsPopup::HandleShowAchievementButton() {
    Platform::Get().gameServices->ShowAchievementsUI();
}
