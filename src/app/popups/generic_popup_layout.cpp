/*
 * Lays out two kinds of popup on the same dialog frame and connects their buttons. The generic one
 * is built with empty texts, which `Initialize` fills in after it has been opened. The
 * confirmation takes its texts from its look while it is built, and passes the clicks to a
 * `ConfirmationPopup` on the same object.
 */
#include "app/pn_constants.h"
#include "app/popups/generic_popup.h"
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"

using namespace Corvane;

namespace {

Ref<GenericPopup> BuildGenericPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.width = 960, .tone = kit::Tone::Teal});
    const auto body = kit::Value(dialog.body, "Message", kit::BODY.Sized(40));
    const auto negative = kit::Button(dialog.buttons, "Button - Negative", {}, kit::Tone::Quiet);
    const auto positive = kit::Button(dialog.buttons, "Button - Positive", {}, kit::Tone::Go);

    // Made after the dialog and its buttons, because the popup takes references to them when it is
    // constructed.
    const auto popup = MakePopup<GenericPopup>(root, GenericPopup::Parts{
                                                         .titleText = dialog.title,
                                                         .bodyText = body,
                                                         .mainButtonLabel = kit::LabelOf(positive),
                                                         .negativeOptionButton = negative.Object(),
                                                         .negativeButtonLabel = kit::LabelOf(negative),
                                                     });
    positive->OnClick.Add(popup, &GenericPopup::HandlePositiveButton);
    negative->OnClick.Add(popup, &GenericPopup::HandleNegativeButton);
    return popup;
}

Ref<Popup> BuildConfirmationPopup(const ConfirmationLook& look, Ref<SceneObject> root) {
    using enum kit::Tone;
    const auto dialog =
        kit::Dialog(root, {.title = look.title, .width = 960, .tone = look.destructive ? Danger : Teal});
    // An empty icon adds no picture at all, rather than an empty one that takes up room.
    if (!look.icon.empty()) kit::Picture(dialog.body, "Picture", look.icon).Size(170, 170);
    kit::Label(dialog.body, look.body, kit::BODY.Sized(40));
    const auto negative = kit::Button(dialog.buttons, "Button - Negative", look.negative, Quiet);
    const auto positive =
        kit::Button(dialog.buttons, "Button - Positive", look.positive, look.destructive ? Danger : Go);

    const auto popup = MakePopup<AnimatedPopup>(root);
    // `AnimatedPopup` is used as it is here, so this component receives the answers and is given
    // the popup they belong to.
    const auto answers = root->AddComponent<ConfirmationPopup>(popup);
    positive->OnClick.Add(answers, &ConfirmationPopup::HandlePositiveButton);
    negative->OnClick.Add(answers, &ConfirmationPopup::HandleNegativeButton);
    return popup;
}

} // namespace

Template<GenericPopup> GenericPopupTemplate() {
    // `ERROR_POPUP_ID` has the same value, so this template serves error messages too.
    return {PNConstants::STANDARD_POPUP_ID, BuildGenericPopup};
}

Template<Popup> ConfirmationPopupTemplate(ConfirmationLook look) {
    // `std::bind_front` keeps its own copy of the look, so the template stays usable after this
    // call; the root is the argument left to fill in.
    return {look.name, std::bind_front(BuildConfirmationPopup, look)};
}
