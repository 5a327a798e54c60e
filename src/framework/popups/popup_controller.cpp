/*
 * Creates a popup from the template on each request, keeps the latest one, and passes its closing
 * on through an event of its own.
 */
#include "framework/popups/popup_controller.h"

#include "framework/popups/popup_manager.h"

namespace Corvane::inline Popups {

PopupController::PopupController(Template<Popup> popupTemplate) : popupTemplate(std::move(popupTemplate)) {}

void PopupController::OpenPopup() {
    popup = ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(popupTemplate);
    popup->OnPopupClosed.Add(this, &PopupController::PopupClosed);
}

void PopupController::PopupClosed(Ref<Popup>) {
    if (!popup) return;
    popup->OnPopupClosed.Remove(this, &PopupController::PopupClosed);
    OnPopupClosedEvent(popup);
}

} // namespace Corvane::inline Popups
