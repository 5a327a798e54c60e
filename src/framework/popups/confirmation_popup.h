#pragma once

#include "framework/popups/popup.h"

namespace Corvane::inline Popups {

/// The two answers to a question. It sits beside the popup on the popup's object; either button closes the popup and
/// then raises its event.
class ConfirmationPopup : public Component {
public:
    explicit ConfirmationPopup(Ref<Popup> popupComponent) : popupComponent(std::move(popupComponent)) {}

    Event<Ref<ConfirmationPopup>> OnPositiveSelected;
    Event<Ref<ConfirmationPopup>> OnNegativeSelected;

    Ref<Popup> PopupComponent() const { return popupComponent; }

    void HandlePositiveButton() {
        popupComponent->ClosePopup({this, [this] { OnPositiveSelected(this); }});
    }

    void HandleNegativeButton() {
        popupComponent->ClosePopup({this, [this] { OnNegativeSelected(this); }});
    }

private:
    Ref<Popup> popupComponent;
};

} // namespace Corvane::inline Popups
