/*
 * Builds the scene of the popup in code and wires it to its controller. The builder lays out the
 * stage, the body and the buttons, gathering in `parts` the nodes that the controller will work
 * on. It then adds the controller with those parts, connects the watch button to it and returns
 * the finished popup. The template function pairs this builder with the popup's ID.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "meta/displays/display_layouts.h"
#include "meta/watch_and_earn/watch_and_earn_controller.h"
#include "meta/watch_and_earn/watch_and_earn_popup.h"

namespace {

Ref<WatchAndEarnPopup> BuildWatchAndEarnPopup(Ref<SceneObject> root) {
    const auto dialog =
        kit::Dialog(root, {.title = "Watch_Title", .width = 980, .tone = kit::Tone::Premium, .closeButton = true});
    // Filled in piece by piece as the nodes are made, and complete before AddComponent receives it
    // below.
    WatchAndEarnController::Parts parts;

    const kit::Node stage = kit::Box(dialog.body, "Stage").Height(400);
    kit::Sunburst(stage, 640, kit::PURPLE.WithAlpha(0.6f));
    const auto television = kit::Picture(stage, "Television", "atlas_rewards/Television").CentredAt(kit::CENTRE);
    const kit::Node screen = kit::Box(television, "Screen").Size(280, 190).CentredAt(kit::CENTRE, {-40, -24});
    parts.rewardAmountDisplay = kit::Value(screen, "Reward", kit::DISPLAY.Sized(96)).Fill().Animated(kit::PULSE);
    kit::Sparkles(stage, {640, 340});

    kit::Paragraph(dialog.body, "Watch_Body");
    const auto views = kit::Well(dialog.body, "Views").AsRow({.spacing = 16, .padding = {28, 8}});
    kit::Label(views, "Watch_Left", kit::STRONG.Left()).Height(88).Grow();
    parts.avaliableWatchCounter = kit::LabelOf(kit::Pill(views, "Count", "Video", 190));
    displays::BalancePill(views, "Gems", PNConstants::HARD_CURRENCY_ID, 250);

    const auto watch = kit::Button(dialog.buttons, "Button - Watch", "Watch_Button", kit::Tone::Go, "Video").Width(480);
    // Shares its parent with the watch button and is added after it, filling the same area so that
    // it can cover the button.
    const auto backing = kit::Card(dialog.buttons, "No Videos", kit::CardStyle::Teal).Fill({0, -6});
    // Lets the card take the taps that land on it, so that they do not reach the watch button
    // beneath.
    backing->SetRaycastTarget(true);
    parts.noVideosBacking = backing.AsRow({.spacing = 16, .padding = {28, 0, 28, 8}}).Object();
    kit::Label(backing, "Watch_Wait", kit::STRONG.Left()).Height(96).Grow();
    parts.timerWaitComponent = kit::LabelOf(kit::Pill(backing, "Timer", "Timer", 330));
    parts.celebration = kit::Confetti(dialog.panel);

    // The controller has to exist before the next line can bind the button's click to it.
    const auto panel = dialog.panel->AddComponent<WatchAndEarnController>(parts);
    watch->OnClick.Add(panel, &WatchAndEarnController::HandleWatchButtonSelected);
    kit::ClosesPopup(dialog.close);
    return MakePopup<WatchAndEarnPopup>(root);
}

} // namespace

Template<WatchAndEarnPopup> WatchAndEarnPopupTemplate() {
    return {WatchAndEarnPopup::WATCH_AND_EARN_POPUP_ID, BuildWatchAndEarnPopup};
}
