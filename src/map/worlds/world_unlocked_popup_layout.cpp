#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "map/worlds/world_unlocked_popup.h"

Template<WorldUnlockedPopup> WorldUnlockedPopupTemplate() {
    return {
        WorldUnlockedPopup::POPUP_ID, [](Ref<SceneObject> root) {
            // TODO: the real layout.
            const auto dialog = kit::Dialog(root, {});
            const auto popup = MakePopup<WorldUnlockedPopup>(root);
            kit::Button(dialog.buttons, "Button - Close", "UI_Message_40", kit::Tone::Go)->OnClick.Add(popup, [popup] {
                popup->ClosePopup();
            });
            return popup;
        }};
}
