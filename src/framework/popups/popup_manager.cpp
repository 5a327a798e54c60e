/*
 * Runs a stack of popups through routines that span frames: opening hides the current top before
 * the new popup is pushed and shown, and closing hides the top, removes it and shows the one
 * beneath. The counts of pending opens and running closes, with the hiding flag, make these
 * routines wait for or ignore one another, and also decide whether the input blocker lies over the
 * top popup.
 */
#include "framework/popups/popup_manager.h"

#include <ranges>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/core/scene_object_utility.h"

namespace Corvane::inline Popups {

namespace {

/// A failure in one popup's code must not leave the whole stack stuck behind the blocker.
template <class Work>
void Contain(Work work) {
    Engine::Guard(work, [] { return "a popup"; });
}

} // namespace

PopupManager::PopupManager(Parts parts) : parts(std::move(parts)) {}

void PopupManager::Initialize() {
    // The list is emptied as it is read, so a second call adds nothing and keeps the templates
    // already registered.
    for (auto& popupTemplate : std::exchange(parts.defaultPopups, {})) {
        defaultPopupTemplates[popupTemplate.Name()] = popupTemplate;
    }
    RefreshInputBlocker();
}

Template<Popup> PopupManager::FindTemplate(std::string_view popupID) const {
    Template<Popup> found = ValueOr(defaultPopupTemplates, popupID);
    if (!found) Log::Error("Couldn't find a popup template with ID {0} in the default popup list.", popupID);
    return found;
}

Ref<Popup> PopupManager::GetCurrentPopup() const {
    // Popups destroyed from elsewhere leave empty references on the stack until the next close
    // erases them, so these are skipped.
    for (const auto& popup : popupStack | std::views::reverse) {
        if (popup) return popup;
    }
    return {};
}

void PopupManager::HandlePopupBGClicked() {
    if (const auto top = GetCurrentPopup()) top->HandlePopupBGClicked();
}

void PopupManager::OpenPopup(Ref<Popup> popupInstance, bool destroyOnClose) {
    popupInstance->destroyOnClose = destroyOnClose;
    StartRoutine(Display(popupInstance));
}

Routine PopupManager::Display(Ref<Popup> popup) {
    // Counted before the first wait, so that the blocker is active while the old top is still
    // hiding.
    ++pendingOpens;
    RefreshInputBlocker();
    co_await WaitForNextFrame();
    co_await CoverCurrentPopup();

    // The popup may have been destroyed during the waits. The count must drop all the same, or the
    // blocker would stay active.
    if (popup) {
        SceneObjectUtility::SetParent(popup, parts.popupParent);
        popup->Object().SetAsLastSibling();
        Contain([&] { popup->OnPopupWillOpen(this); });
        Contain([&] { OnPopupWillOpen(popup); });
        popupStack.push_back(popup);
    }
    --pendingOpens;
    RefreshInputBlocker();

    if (popup) co_await StartRoutine(popup->ShowPopup());
    if (popup) OnPopupOpened(popup);
}

// With A on top, the first pass hides A. If A is still on top in the second pass, the loop ends;
// if B has opened meanwhile, B is hidden too.
Routine PopupManager::CoverCurrentPopup() {
    // While the top popup hides, it can be closed or another one can open over it.
    for (Ref<Popup> covered;;) {
        co_await WaitUntil([this] { return !PopupIsClosing(); });
        const Ref<Popup> top = GetCurrentPopup();
        if (!top || top == covered || top->IgnorePremptiveHide()) co_return;
        covered = top;
        co_await StartRoutine(top->HidePopup());
    }
}

void PopupManager::CloseCurrentPopup(Action popupClosed) {
    StartRoutine(CloseOpenPopupInternal(std::move(popupClosed)));
}

Routine PopupManager::CloseOpenPopupInternal(Action popupClosed) {
    const Ref<Popup> popup = GetCurrentPopup();
    if (!popup || hidingToClose) co_return;

    ++runningCloses;
    hidingToClose = true;
    RefreshInputBlocker();
    co_await StartRoutine(popup->HidePopup());
    // Cleared before the callbacks run, so that one of them can close the popup below. The running
    // count stays up until they return.
    hidingToClose = false;
    FinishClose(popup, popupClosed);
    --runningCloses;

    RefreshInputBlocker();
    const Ref<Popup> uncovered = GetCurrentPopup();
    // When a callback has begun another close, the count has gone from 2 to 1 here, and showing
    // the next popup is left to that close.
    if (uncovered && !PopupIsClosing()) co_await StartRoutine(uncovered->ShowPopup());
}

Routine PopupManager::CloseOnceOnTop(Ref<Popup> popup) {
    while (popup && popup->parentManager) {
        if (GetCurrentPopup() == popup && !hidingToClose) co_return CloseCurrentPopup();
        co_await WaitForNextFrame();
    }
}

Routine PopupManager::CloseAllPopups() {
    while (GetCurrentPopup()) {
        co_await CloseOpenPopupInternal({});
        // A close that is already under way is left to finish.
        co_await WaitForNextFrame();
    }
}

void PopupManager::FinishClose(Ref<Popup> popup, const Action& popupClosed) {
    // Removed before the callbacks, so that they already find the popup below as the current one.
    std::erase_if(popupStack, [&](const Ref<Popup>& open) { return !open || open == popup; });
    if (popup) Contain([&] { popup->PopupClosed(); });
    Contain(popupClosed);
    if (popup) Contain([&] { OnPopupClosed(popup); });
    if (popup && popup->destroyOnClose) popup->Object().Destroy();
}

void PopupManager::RefreshInputBlocker() {
    parts.inputBlocker->SetActive(HasOpenPopup());
    // The order matters: the blocker goes over everything first, and only then may the top popup
    // be raised above it.
    parts.inputBlocker->SetAsLastSibling();

    // A popup that is closing or about to be covered takes no more taps, so that a double tap acts only once.
    const Ref<Popup> top = GetCurrentPopup();
    if (top && pendingOpens == 0 && !hidingToClose) top->Object().SetAsLastSibling();
}

} // namespace Corvane::inline Popups
