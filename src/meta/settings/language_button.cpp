/*
 * Shows the available languages as buttons and passes a press on to `DataManager`. A press does
 * not move the mark itself: each button listens for the language change and compares its own
 * locale with the current one, so the marks need no link between the buttons.
 */
#include "meta/settings/language_button.h"

#include "app/language/language_manager.h"
#include "app/pn_utils.h"
#include "app/streaming/resource_manager.h"
#include "engine/core/engine.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

void LanguageButton::CreateStep() {
    Engine::Local<Localization>().OnLanguageChanged.Add(this, &LanguageButton::LanguageLocalized);
}

// The object is renamed after the language ID, so buttons made from one template can be told
// apart.
void LanguageButton::DisplayLanguage(std::shared_ptr<LanguageData> newLanguage) {
    language = std::move(newLanguage);
    const auto resources = ServiceLocator::Get<ResourceManager>();
    parts.languageIcon->SetSprite(
        resources->GetSprite(ResourceManager::PREBAKED_LANGUAGE_ICONS_KEY, language->IconID()));
    parts.languageName->SetText(language->DisplayName());
    Object().SetName("Language - " + language->ID());
    // Called directly because a button that is filled after the last language change would
    // otherwise not have its mark set.
    LanguageLocalized();
}

void LanguageButton::LanguageLocalized() {
    const std::string& current = Engine::Local<Localization>().CurrentLanguageCode();
    // The event can arrive before a language has been given, so a null `language` counts as not
    // selected.
    parts.languageSelectedIcon->SetActive(language && language->LocaleCode() == current);
}

// Expects `DisplayLanguage` to have run, since the ID is read from `language`.
void LanguageButton::HandleButtonPressed() {
    ServiceLocator::Get<DataManager>()->SetLanguage(language);
    ServiceLocator::Get<PNAnalyticsManager>()->SendLangaugeSelectionEvent(language->ID(), false);
}

void LanguagesButtonController::Populate() {
    const auto languages = ServiceLocator::Get<LanguageManager>()->GetAllAvailableLanguageData();
    const auto buttons =
        PNUtils::PopulateContentArea(int(languages.size()), languageButtonsArea, templateLanguageButton);
    // Pairs buttons and languages by index, so the content area has to return at least as many
    // buttons as were asked for.
    for (size_t i = 0; i < languages.size(); ++i) buttons[i]->DisplayLanguage(languages[i]);
}
