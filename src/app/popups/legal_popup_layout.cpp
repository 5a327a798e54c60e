/*
 * Builds the privacy dialog from a logo, the terms beside a shield, a line about consent and one
 * button. That button is the only one made here, and it leads to `AcceptLegalPopup`.
 */
#include "app/popups/legal_popup.h"
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"

namespace {

Ref<LegalPopup> BuildLegalPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "Legal_Title", .width = 1240, .tone = kit::Tone::Teal});
    kit::Picture(dialog.body, "Logo", "atlas_loading/Logo").Size(576, 200);

    const auto terms = kit::Well(dialog.body, "Terms").AsRow({.padding = {28, 24}});
    kit::Picture(terms, "Shield", "atlas_loading/Privacy").Size(150, 150);
    kit::Label(terms, "Legal_Body", kit::BODY.Left()).Width(870);

    kit::Label(dialog.body, "Legal_Consent", kit::CAPTION);
    const auto accept = kit::Button(dialog.buttons, "Button - Accept", "Legal_Accept");

    // Marks the root for `PopupDim`, which does not darken the background while this popup is on
    // top.
    root->AddComponent<NoDim>();
    const auto popup = MakePopup<LegalPopup>(root);
    accept->OnClick.Add(popup, &LegalPopup::AcceptLegalPopup);
    return popup;
}

} // namespace

Template<LegalPopup> LegalPopupTemplate() {
    return {"LegalPopup", BuildLegalPopup};
}
