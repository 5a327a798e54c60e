#pragma once

#include "engine/scene/template.h"
#include "framework/popups/popup.h"

namespace Corvane::inline Popups {

/// Opens one kind of popup, as often as it is asked to, and tells when that popup has closed.
class PopupController : public Component {
public:
    explicit PopupController(Template<Popup> popupTemplate);

    Event<Ref<Popup>> OnPopupClosedEvent;

    void OpenPopup();
    /// The one opened last. It exists for as long as it is open.
    Ref<Popup> GetPopup() const { return popup; }

protected:
    virtual void PopupClosed(Ref<Popup> closed);

private:
    Template<Popup> popupTemplate;
    Ref<Popup> popup;
};

} // namespace Corvane::inline Popups
