#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/core/service_locator.h"
#include "framework/popups/popup.h"

class Camera;

namespace Corvane::inline Popups {

class Tooltip;

/// The popup service: a stack of open popups, of which the top one is shown, over a blocker that keeps taps from
/// everything beneath it. It lives for the whole run, so open popups outlast scene changes.
class PopupManager : public Component {
public:
    static constexpr ServiceAttribute SERVICE{"PopupManager"};

    struct Parts {
        Ref<SceneObject> popupParent;
        /// A child of `popupParent`, kept just beneath the top popup.
        Ref<SceneObject> inputBlocker;
        Ref<Camera> popupCamera = {};
        Ref<Tooltip> tooltip = {};
        /// The popups that can be opened by id, which is the template's name.
        std::vector<Template<Popup>> defaultPopups = {};
    };

    explicit PopupManager(Parts parts);

    /// Will-open and opened are raised once for each popup, not when it is uncovered again.
    Event<Ref<Popup>> OnPopupWillOpen;
    Event<Ref<Popup>> OnPopupOpened;
    Event<Ref<Popup>> OnPopupClosed;

    void Initialize();

    /// Returns the new popup before it is shown, for the caller to fill at once.
    template <class T>
    Ref<T> CreateAndDisplayPopup(const Template<T>& popupTemplate) {
        const Ref<T> popup = popupTemplate.Instantiate(parts.popupParent);
        OpenPopup(popup, true);
        return popup;
    }

    /// Opens a default popup; gives none when there is no such template or it is not a T.
    template <class T = Popup>
    Ref<T> CreateAndDisplayPopup(std::string_view popupID) {
        const Template<T> popupTemplate = GetPopupTemplate<T>(popupID);
        return popupTemplate ? CreateAndDisplayPopup(popupTemplate) : nullptr;
    }

    void OpenPopup(Ref<Popup> popupInstance, bool destroyOnClose);
    /// Ignored, callback and all, when no popup is open or a close is still hiding one (a double tap).
    void CloseCurrentPopup(Action popupClosed = {});
    /// `CloseCurrentPopup` as a routine, which ends when the uncovered popup is shown again.
    Routine CloseOpenPopupInternal(Action popupClosed);
    Routine CloseOnceOnTop(Ref<Popup> popup);
    /// Closes one popup after another, the top one first, until none is open.
    Routine CloseAllPopups();

    Ref<Popup> GetCurrentPopup() const;
    /// The top one last.
    const std::vector<Ref<Popup>>& OpenPopups() const { return popupStack; }
    /// Also true for a popup that has been asked for and is not on the stack yet.
    bool HasOpenPopup() const { return pendingOpens > 0 || GetCurrentPopup(); }

    /// Empty when the id is unknown, which is logged, or the popup is not a T.
    template <class T = Popup>
    Template<T> GetPopupTemplate(std::string_view popupID) const {
        return FindTemplate(popupID).template As<T>();
    }

    Ref<Camera> PopupCamera() const { return parts.popupCamera; }
    Ref<Tooltip> ToolTip() const { return parts.tooltip; }

    void HandlePopupBGClicked();

    void StartStep() override { Initialize(); }

private:
    Template<Popup> FindTemplate(std::string_view popupID) const;
    Routine Display(Ref<Popup> popup);
    Routine CoverCurrentPopup();
    void FinishClose(Ref<Popup> popup, const Action& popupClosed);
    void RefreshInputBlocker();
    bool PopupIsClosing() const { return runningCloses > 0; }

    Parts parts;
    OrderedMap<std::string, Template<Popup>> defaultPopupTemplates;
    std::vector<Ref<Popup>> popupStack;
    int pendingOpens = 0;
    /// More than one when a close callback closes the popup below.
    int runningCloses = 0;
    bool hidingToClose = false;
};

} // namespace Corvane::inline Popups
