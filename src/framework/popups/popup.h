#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Corvane::inline Popups {

class PopupManager;

/// A dialog over the current scene. `PopupManager` makes it from a template, hides it while another is on top of it,
/// and destroys it once it has closed. This base shows and hides nothing; game popups derive from `AnimatedPopup`.
class Popup : public Component {
public:
    /// Raised after every show and hide, also those for a popup above this one.
    Event<Ref<Popup>> OnOpenComplete;
    Event<Ref<Popup>> OnHideComplete;
    Event<Ref<Popup>> OnPopupClosed;

    /// The name of the template it was made from.
    std::string PopupID() const;

    /// Whether it stays in view under a popup that opens over it.
    bool IgnorePremptiveHide() const { return ignorePremptiveHide; }
    void SetIgnorePremptiveHide(bool ignore) { ignorePremptiveHide = ignore; }

    /// Closes the service's *top* popup, and calls back once that is hidden and off the stack. Does nothing, and drops
    /// the callback, unless this popup is open through the service.
    virtual void ClosePopup(Action onPopupClosed);
    void ClosePopup() { ClosePopup(Action()); }
    /// Closes this very popup: now, or when the popups above it have gone.
    void CloseOnceOnTop();

    /// Runs at least a frame after the opener got the popup, so it has been filled. An override calls this one.
    virtual void OnPopupWillOpen(Ref<PopupManager> manager);
    virtual Routine ShowPopup();
    virtual Routine HidePopup();
    /// An override calls this one.
    virtual void PopupClosed();
    /// A tap beside the top popup.
    virtual void HandlePopupBGClicked() {}

private:
    friend class PopupManager;

    Ref<PopupManager> parentManager;
    bool ignorePremptiveHide = false;
    bool destroyOnClose = true;
};

/// A popup that is simply switched on and off.
class BasicPopup : public Popup {
public:
    Routine ShowPopup() override;
    Routine HidePopup() override;
};

} // namespace Corvane::inline Popups
