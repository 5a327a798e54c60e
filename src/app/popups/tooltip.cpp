/*
 * Fills the tooltip's card and moves it through Closed, Opening, Open and Closing. A show request
 * writes the content and the button's action, then starts the opening routine; a close request
 * counts only in the Open state, and its routine clears both once the card is hidden. One handle
 * holds the transition started last, so a new show can cut off a close that is under way.
 * TooltipSelector turns a description ID into such a show request.
 */
#include "app/popups/tooltip.h"

#include "app/streaming/sprite_resource.h"
#include "content/core/tooltip_description.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/popups/popup_manager.h"
#include "progression/data_manager.h"

namespace Corvane::inline Popups {

void TooltipDisplay::SetupDisplay(SpritePtr icon, const std::string& title, const std::string& body,
                                  const std::string& buttonText) {
    // The null test has to come before the next line, which moves the pointer away.
    parts.titleIcon->Object().SetActive(icon != nullptr);
    parts.titleIcon->SetSprite(std::move(icon));
    parts.titleLabel->SetText(title);
    parts.descriptionContainer->SetActive(!body.empty());
    parts.bodyText->SetText(body);
    parts.button->SetActive(!buttonText.empty());
    parts.buttonText->SetText(buttonText);
}

Tooltip::Tooltip(Ref<AnimatedPopup> tooltipPopup, Ref<TooltipDisplay> tooltipDisplay, Ref<SceneObject> tooltipBacking)
    : tooltipPopup(std::move(tooltipPopup)),
      tooltipDisplay(std::move(tooltipDisplay)),
      tooltipBacking(std::move(tooltipBacking)) {}

void Tooltip::ShowTooltip(SpritePtr sprite, const std::string& title, const std::string& body,
                          const std::string& buttonLabel, Action onButtonPressed) {
    tooltipDisplay->SetupDisplay(std::move(sprite), title, body, buttonLabel);
    onButtonSelected = std::move(onButtonPressed);
    // A closing routine left running would go on to hide the backing, clear the new content and
    // drop the new action.
    transition.Stop();
    transition = StartRoutine(OpenRoutine());
}

void Tooltip::ShowTooltip(const ResourceAddress& spriteAddress, const std::string& title, const std::string& body,
                          const std::string& buttonLabel, Action onButtonPressed) {
    ShowTooltip(SpriteResource(spriteAddress).Get(), title, body, buttonLabel, std::move(onButtonPressed));
}

void Tooltip::CloseTooltip() {
    // In the other three states the request is dropped, not queued, so a tap during the opening
    // animation has no later effect.
    if (currentState == TooltipState::Open) transition = StartRoutine(CloseRoutine());
}

void Tooltip::HandleTooltipButton() {
    // The action may spend something, so a second tap while the tooltip is still in view must not repeat it.
    if (currentState != TooltipState::Open) return;
    // The action runs before the close begins, because the closing routine ends by setting it to
    // null.
    onButtonSelected();
    CloseTooltip();
}

Routine Tooltip::OpenRoutine() {
    currentState = TooltipState::Opening;
    tooltipBacking->SetActive(true);
    tooltipPopup->OnPopupWillOpen(nullptr);
    co_await tooltipPopup->ShowPopup();
    currentState = TooltipState::Open;
}

Routine Tooltip::CloseRoutine() {
    currentState = TooltipState::Closing;
    co_await tooltipPopup->HidePopup();
    // The clearing waits for the hide to finish, so the card keeps its texts while it animates
    // out.
    tooltipPopup->PopupClosed();
    tooltipBacking->SetActive(false);
    tooltipDisplay->ClearDisplay();
    onButtonSelected = nullptr;
    currentState = TooltipState::Closed;
}

TooltipSelector::TooltipSelector(std::string tooltipDescriptionID, SpritePtr tooltipSprite)
    : tooltipDescriptionID(std::move(tooltipDescriptionID)), tooltipSprite(std::move(tooltipSprite)) {}

void TooltipSelector::Populate(const ITooltipData& tooltipData) {
    tooltipDescriptionID = tooltipData.GetTooltipDescriptionID();
    tooltipSprite = tooltipData.GetTooltipSprite();
}

void TooltipSelector::HandleTooltipSelect() {
    // An ID without a description shows nothing. No button label is passed below, and the empty
    // default hides the button.
    if (const auto description = ServiceLocator::Get<DataManager>()->GetTooltipDataByID(tooltipDescriptionID)) {
        ServiceLocator::Get<PopupManager>()->ToolTip()->ShowTooltip(tooltipSprite, description->Title(),
                                                                    description->Body());
    }
}

} // namespace Corvane::inline Popups
