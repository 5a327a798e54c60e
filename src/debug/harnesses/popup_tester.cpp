/*
 * Opens test popups and logs what happens to them. Each popup is subscribed to when shown and
 * released when it reports that it has closed, so several can be open and tracked at once.
 */
#include "debug/harnesses/popup_tester.h"

#include "engine/core/log.h"

namespace Corvane::inline Popups {

// An override set on the tester wins over the shared manager.
Ref<PopupManager> PopupTester::DisplayPopupManager() const {
    return overridePopupManager ? overridePopupManager : ServiceLocator::Get<PopupManager>();
}

void PopupTester::ShowTestPopup() {
    const Ref<Popup> popup = DisplayPopupManager()->CreateAndDisplayPopup(popupTemplate);
    // The counter rises before use, so names end in 1, 2, 3 and the log can tell popups apart.
    popup->Object().SetName(Format("{0} {1}", popupTemplate.Name(), ++shownCount));
    popup->OnOpenComplete.Add(this, &PopupTester::HandlePopupIsOpen);
    popup->OnPopupClosed.Add(this, &PopupTester::CloseComplete);
    popup->OnHideComplete.Add(this, &PopupTester::HandlePopupHide);
}

void PopupTester::CloseCurrentPopup() {
    const Ref<PopupManager> manager = DisplayPopupManager();
    // The close routine runs on the manager, not on this tester.
    manager->StartRoutine(manager->CloseOpenPopupInternal({}));
}

void PopupTester::HandlePopupIsOpen(Ref<Popup> popup) {
    Log::Info("Popup \"{0}\" is now completely open.", popup->Object().Name());
}

void PopupTester::HandlePopupHide(Ref<Popup> popup) {
    Log::Info("Popup \"{0}\" is hidden.", popup->Object().Name());
}

void PopupTester::CloseComplete(Ref<Popup> popup) {
    Log::Info("Popup \"{0}\" will close next frame.", popup->Object().Name());
    // Undoes the three subscriptions made in ShowTestPopup.
    popup->OnOpenComplete.Remove(this, &PopupTester::HandlePopupIsOpen);
    popup->OnPopupClosed.Remove(this, &PopupTester::CloseComplete);
    popup->OnHideComplete.Remove(this, &PopupTester::HandlePopupHide);
}

} // namespace Corvane::inline Popups
