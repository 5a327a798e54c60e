/*
 * Holds which of three pages is shown and the widgets that the methods update. The handlers for
 * Back, Language and Credits go through `ShowPage`, which stores the page and refreshes the
 * widgets, while the other public handlers open something outside the popup.
 */
#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class LanguagesButtonController;
class Text;
class Toggle;

/// The settings, with a page for the languages and one for the credits. Every change takes effect at once.
class SettingsPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto VERSION_FORMATTER = "v{0}";
    // Has to match the flag that `TutorialManager` knows, or the notification row stays hidden.
    static constexpr auto DAILY_REWARD_TUTORIAL_FLAG = "DailyRewardTutorial";

    enum class SettingsState { Settings, Languages, Credits };

    // The methods use these references without null checks, so the layout has to fill them all
    // before it makes the popup.
    struct Parts {
        Ref<Text> versionField;
        Ref<Toggle> musicToggle;
        Ref<Toggle> sfxToggle;
        Ref<Toggle> notificationToggle;
        /// Hidden until the daily reward has been introduced.
        Ref<SceneObject> notificationRow;
        Ref<SceneObject> mainPage;
        // Kept as the controller because opening calls `Populate` on it; the page is reached
        // through its `Object()`.
        Ref<LanguagesButtonController> languagesPage;
        Ref<SceneObject> creditPage;
    };

    explicit SettingsPopup(Parts parts) : parts(std::move(parts)) {}

    void HandleBackButton() { ShowPage(SettingsState::Settings); }
    void HandleLanguageButton() { ShowPage(SettingsState::Languages); }
    void HandleCreditsButton() { ShowPage(SettingsState::Credits); }
    void HandleContactButton();
    void HandleStoreButton();
    void HandleShowAchievementButton();

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;

private:
    void ShowPage(SettingsState page);
    void UpdateUI();
    void HandleNotificationToggle(bool on);
    void HandleNotificationAnswer(bool on);

    Parts parts;
    SettingsState currentState = SettingsState::Settings;
};

Template<SettingsPopup> SettingsPopupTemplate();
