/*
 * Lays out the popup that announces a new world. The objects of both of its messages are built
 * together and sorted into two lists, of which Initialize later shows one and hides the other.
 * What is in neither list, such as the sunburst, the sparkles and the button, stays for both.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "map/worlds/world_layouts.h"
#include "map/worlds/world_unlocked_popup.h"

namespace {

Ref<WorldUnlockedPopup> BuildWorldUnlocked(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "World_Congratulations", .width = 920, .tone = kit::Tone::Gold});
    const kit::Node stage = kit::Box(dialog.body, "Stage").Height(400);
    kit::Sunburst(stage, 640);

    // The picture sits inside this node, so hiding the node hides the frame and the art with it.
    const kit::Node world = kit::Box(stage, "World").Rotated(2).Animated(kit::BOB);
    const auto picture = BuildFramedPicture(world, "Art", {480, 360});
    // Shares the stage with the world picture. The two would overlap if Initialize were not
    // called.
    const kit::Node truck = kit::Icon(stage, "Truck", 300).Animated(kit::BOB);
    kit::Sparkles(stage, {680, 400});

    const auto name = kit::Value(dialog.body, "Name", kit::HEADING.Sized(56));
    const kit::Node invitation = kit::Paragraph(dialog.body, "World_Unlocked_Body");
    const kit::Node notice = kit::Label(dialog.body, "World_ComingSoon", kit::HEADING.Sized(56));
    const kit::Node meanwhile = kit::Paragraph(dialog.body, "World_ComingSoon_Body");
    kit::ClosesPopup(kit::Button(dialog.buttons, "Button - Continue", "World_Hooray"));

    // The name is handed over twice: its object for switching on and off, and its text for
    // writing. A new element that belongs to only one message has to be added to the matching
    // list.
    const auto popup = MakePopup<WorldUnlockedPopup>(root, WorldUnlockedPopup::Parts{
                                                               .newWorldDisplay = {world, name.Object(), invitation},
                                                               .comingSoonDisplay = {truck, notice, meanwhile},
                                                               .unlockedWorldImage = picture,
                                                               .unlockedWorldName = name,
                                                           });
    // Needs the finished popup, because it subscribes to the popup's open event.
    CelebrateOpening(popup);
    return popup;
}

} // namespace

Template<WorldUnlockedPopup> WorldUnlockedPopupTemplate() {
    return {WorldUnlockedPopup::POPUP_ID, BuildWorldUnlocked};
}
