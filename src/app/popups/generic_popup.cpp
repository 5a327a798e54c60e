/*
 * Writes the texts into the popup and stores the callbacks, which run only when a button closes
 * it. The form with two buttons builds on the form with one.
 */
#include "app/popups/generic_popup.h"

#include "engine/text/text.h"

void GenericPopup::Initialize(const std::string& title, const std::string& body, const std::string& mainButtonText,
                              Action onPositiveAction) {
    parts.titleText->SetText(title);
    parts.bodyText->SetText(body);
    parts.mainButtonLabel->SetText(mainButtonText);
    parts.negativeOptionButton->SetActive(false);
    postiveButtonCallback = std::move(onPositiveAction);
}

void GenericPopup::Initialize(const std::string& title, const std::string& body, const std::string& mainButtonText,
                              const std::string& negativeButtonText, Action onPositiveAction, Action onNegativeAction) {
    Initialize(title, body, mainButtonText, std::move(onPositiveAction));
    // Has to follow the shorter form, which hides this button for popups with a single answer.
    parts.negativeOptionButton->SetActive(true);
    parts.negativeButtonLabel->SetText(negativeButtonText);
    negativeButtonCallback = std::move(onNegativeAction);
}
