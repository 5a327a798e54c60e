/*
 * Ties a popup to its manager: OnPopupWillOpen stores the manager, close requests are passed on to
 * it, and PopupClosed clears it. Without a manager the close calls do nothing. The base show and
 * hide steps just raise their events, and BasicPopup adds the switching of its object.
 */
#include "framework/popups/popup.h"

#include "engine/core/strings.h"
#include "framework/popups/popup_manager.h"

namespace Corvane::inline Popups {

std::string Popup::PopupID() const {
    return ReplaceAll(Object().Name(), "(Clone)", "");
}

void Popup::ClosePopup(Action onPopupClosed) {
    if (parentManager) parentManager->CloseCurrentPopup(std::move(onPopupClosed));
}

void Popup::CloseOnceOnTop() {
    // The routine is started on the manager, so it does not end when this popup's object is
    // switched off.
    if (parentManager) parentManager->StartRoutine(parentManager->CloseOnceOnTop(this));
}

void Popup::OnPopupWillOpen(Ref<PopupManager> manager) {
    parentManager = manager;
}

Routine Popup::ShowPopup() {
    OnOpenComplete(this);
    co_return;
}

Routine Popup::HidePopup() {
    OnHideComplete(this);
    co_return;
}

void Popup::PopupClosed() {
    parentManager = nullptr;
    OnPopupClosed(this);
}

Routine BasicPopup::ShowPopup() {
    Object().SetActive(true);
    co_await WaitForEndOfFrame();
    co_await Popup::ShowPopup();
}

Routine BasicPopup::HidePopup() {
    co_await Popup::HidePopup();
    Object().SetActive(false);
    co_await WaitForEndOfFrame();
}

} // namespace Corvane::inline Popups
