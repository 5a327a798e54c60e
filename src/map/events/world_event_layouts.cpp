/*
 * Builds the widgets that present a world event: the map button, the world select banner and three
 * popups. The two build functions lay out nodes, hand the visible parts to a controller and
 * connect the click to it. The popup templates instead pair an address from the event's record
 * with a function that builds the popup when it is run. That function holds a shared pointer to
 * the event, so the record is still there however late it runs.
 */
#include "map/events/world_event_layouts.h"

#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "content/events/world_event_data.h"
#include "map/events/event_timer.h"
#include "map/events/world_event_displays.h"
#include "map/worlds/world_layouts.h"

using namespace Corvane;

namespace {

// The timer component sits on the pill's own object and is handed the pill's label, so hiding or
// moving the pill takes the timer with it.
kit::Part<EventTimer> TimerPill(kit::Node parent, float width = 340) {
    const auto pill = kit::Pill(parent, "Timer", "Timer", width);
    return pill.Object().AddComponent<EventTimer>(kit::LabelOf(pill));
}

/// A dialog that opens with the event's banner.
struct EventDialog : kit::DialogParts {
    kit::Node art;

    // The navigation and intro templates pass no title key, because their popups write the event's
    // display name into the title when they are initialized. The completion template passes a key,
    // as nothing sets its title later.
    EventDialog(kit::Node root, const WorldEventData& event, std::string titleKey = {})
        : DialogParts(kit::Dialog(
              root, {.title = std::move(titleKey), .width = 960, .tone = kit::Tone::Premium, .closeButton = true})) {
        const auto picture = BuildFramedPicture(body, "Banner", {800, 400});
        kit::Show(picture, event.WorldSelectBannerSprite());
        // This is the node around the picture, not the picture itself, so what is added to it
        // later (the timer pill or the trophy) becomes a sibling of the picture.
        art = *picture.Object().Parent();
        kit::ClosesPopup(close);
    }

    // A separate step, not part of the constructor, because the completion dialog has no
    // countdown.
    Ref<EventTimer> AddTimer() const { return TimerPill(art).CentredAt(kit::BOTTOM, {0, 14}); }
};

} // namespace

kit::Part<WorldEventButtonController> BuildWorldEventButton(kit::Node parent) {
    const kit::Node root = kit::Box(parent, "Event").Size(230, 220);
    // Starts hidden; the controller on the root decides when there is an event to show.
    const auto button = kit::Tappable(root, "Button - Event").Size(230, 220).Animated(kit::POP).Hidden();
    const kit::Node plaque = kit::Medallion(kit::FaceOf(button), "Plaque", 180).At(kit::TOP);
    const auto picture = kit::Picture(plaque, "Art").Size(150, 130).Animated(kit::WIGGLE);
    const auto plate = kit::Plate(kit::FaceOf(button), "Timer").Size(230, 56).At(kit::BOTTOM);
    const auto timer =
        plate.Object().AddComponent<EventTimer>(kit::Value(plate, "Time", kit::OUTLINED_SMALL).Fill({14, 4}));

    // The controller goes on the root and gets the button as its content. Were it on the button,
    // hiding the content would hide the controller's own object too.
    const auto controller =
        root->AddComponent<WorldEventButtonController>(WorldEventDisplay::Parts{button.Object(), picture, timer});
    button->OnClick.Add(controller, &WorldEventButtonController::HandleEventButtonSelected);
    return controller;
}

kit::Part<WorldEventBannerController> BuildWorldEventBanner(kit::Node parent) {
    const kit::Node card = kit::Card(parent, "EventBanner", kit::CardStyle::Premium)
                               .Size(1320, 220)
                               .AsRow({.spacing = 32, .padding = {24, 12, 40, 22}});
    const auto picture = BuildFramedPicture(card, "Art", {320, 160});
    const kit::Node words = kit::Column(card, "Words", {.spacing = 4}).Grow();
    kit::Label(words, "Event_Banner", kit::HEADING).Height(68);
    const auto timer = TimerPill(words);
    const auto start = kit::Button(card, "Button - Event", "Event_Go", kit::Tone::Premium);

    // The controller is added to the caller's node, not to the card, since the card is the content
    // that gets hidden.
    const auto banner =
        parent->AddComponent<WorldEventBannerController>(WorldEventDisplay::Parts{card, picture, timer});
    start->OnClick.Add(banner, &WorldEventBannerController::HandleBannerStartButtonSelected);
    return banner;
}

Template<WorldEventNavigationPopup> WorldEventNavigationPopupTemplate(std::shared_ptr<WorldEventData> event) {
    return {event->EventWorldNavigationPopup().FileAddress(), [event](Ref<SceneObject> root) {
                const EventDialog dialog(root, *event);
                kit::Spacer(dialog.body, 8);
                // The description comes from the event's record, not from a text key, so it is set
                // on the label directly.
                kit::Paragraph(dialog.body, "")->SetText(event->Description());
                const auto popup = MakePopup<WorldEventNavigationPopup>(root, dialog.title, dialog.AddTimer());
                // This button is not given ClosesPopup: the handler closes the popup itself and
                // passes the travel along as the step to run afterwards.
                kit::Button(dialog.buttons, "Button - Travel", "Event_Go", kit::Tone::Go, "Truck")
                    ->OnClick.Add(popup, &WorldEventNavigationPopup::HandleOpenWorldSelected);
                return popup;
            }};
}

Template<WorldEventIntroPopup> WorldEventIntroPopupTemplate(std::shared_ptr<WorldEventData> event) {
    return {event->EventWorldIntroPopup().FileAddress(), [event](Ref<SceneObject> root) {
                const EventDialog dialog(root, *event);
                kit::Spacer(dialog.body, 8);
                kit::Paragraph(dialog.body, "Event_Intro");
                kit::ClosesPopup(kit::Button(dialog.buttons, "Button - Continue", "Event_Start"));
                return MakePopup<WorldEventIntroPopup>(root, dialog.title, dialog.AddTimer());
            }};
}

// A plain animated popup is enough here, since title and body are fixed keys and there is no
// timer, so nothing has to be initialized after it is built.
Template<AnimatedPopup> WorldEventCompletePopupTemplate(std::shared_ptr<WorldEventData> event) {
    return {event->WorldEventCompletePopup().FileAddress(), [event](Ref<SceneObject> root) {
                const EventDialog dialog(root, *event, "Event_Complete_Title");
                const kit::Node prize = kit::Box(dialog.art, "Prize");
                kit::Sunburst(prize, 460);
                kit::Icon(prize, "Trophy", 280).Animated(kit::BOB);
                kit::Paragraph(dialog.body, "Event_Complete_Body");
                kit::ClosesPopup(kit::Button(dialog.buttons, "Button - Continue", "World_Hooray"));
                const auto popup = MakePopup<AnimatedPopup>(root);
                CelebrateOpening(popup);
                return popup;
            }};
}
