#pragma once

#include "engine/scene/template.h"
#include "framework/popups/popup_manager.h"

namespace Corvane::inline Popups {

/// Opens a popup from a template and logs its events, to try a popup or the popup service in a test scene. Each
/// copy is numbered, so that two of them tell their lines apart.
class PopupTester : public Component {
public:
    explicit PopupTester(Template<Popup> popupTemplate, Ref<PopupManager> overridePopupManager = {})
        : popupTemplate(std::move(popupTemplate)), overridePopupManager(std::move(overridePopupManager)) {}

    /// The override, or else the game's popup service.
    Ref<PopupManager> DisplayPopupManager() const;

    void ShowTestPopup();
    void CloseCurrentPopup();

    void HandlePopupIsOpen(Ref<Popup> popup);
    void HandlePopupHide(Ref<Popup> popup);
    void CloseComplete(Ref<Popup> popup);

private:
    Template<Popup> popupTemplate;
    Ref<PopupManager> overridePopupManager;
    int shownCount = 0;
};

} // namespace Corvane::inline Popups
