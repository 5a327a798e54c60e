#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "meta/daily_reward/gift_box_popup.h"

Template<GiftBoxPopup> GiftBoxPopupTemplate() {
    return {GiftBoxPopup::POPUP_ID, [](Ref<SceneObject> root) {
                // TODO: the real layout.
                const auto dialog = kit::Dialog(root, {});
                const auto popup = MakePopup<GiftBoxPopup>(root);
                kit::Button(dialog.buttons, "Button - Claim", "UI_Message_40", kit::Tone::Go)
                    ->OnClick.Add(popup, &GiftBoxPopup::ClaimReward);
                return popup;
            }};
}
