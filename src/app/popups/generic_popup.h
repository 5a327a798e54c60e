#pragma once

#include <string>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"
#include "framework/popups/confirmation_popup.h"

class Button;
class Text;

/// A message with a title, a body and one or two buttons. Each button closes the popup and then runs its callback.
class GenericPopup : public Corvane::AnimatedPopup {
public:
    struct Parts {
        Ref<Text> titleText;
        Ref<Text> bodyText;
        Ref<Text> mainButtonLabel;
        Ref<SceneObject> negativeOptionButton;
        Ref<Text> negativeButtonLabel;
    };

    explicit GenericPopup(Parts parts) : parts(std::move(parts)) {}

    /// The texts are translated already.
    void Initialize(const std::string& title, const std::string& body, const std::string& mainButtonText,
                    Action onPositiveAction = {});
    void Initialize(const std::string& title, const std::string& body, const std::string& mainButtonText,
                    const std::string& negativeButtonText, Action onPositiveAction, Action onNegativeAction);

    void HandlePositiveButton() { ClosePopup(postiveButtonCallback); }
    void HandleNegativeButton() { ClosePopup(negativeButtonCallback); }

private:
    Parts parts;
    Action postiveButtonCallback;
    Action negativeButtonCallback;
};

Template<GenericPopup> GenericPopupTemplate();

/// What a question looks like. The texts are localization keys.
struct ConfirmationLook {
    std::string name;
    std::string title;
    std::string body;
    std::string positive;
    std::string negative;
    /// An "<atlas>/<Sprite>" to show over the body.
    std::string icon = {};
    /// Makes the positive button the alarming one, for a question such as whether to give up.
    bool destructive = false;
};

/// A question popup. Its object also has the `ConfirmationPopup`, whose events tell the answer.
Template<Corvane::Popup> ConfirmationPopupTemplate(ConfirmationLook look);
