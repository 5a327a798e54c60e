/*
 * Keeps a button or banner on a world event and opens the popups that belong to it. Display is
 * where the event, the content's visibility, the picture and the timer change together.
 * FollowActiveEvent keeps it up to date through the data manager's start and end events, while
 * StayOn pins it to one event. The subclasses supply the picture through ArtOf, and the button
 * also chooses between the two popups.
 */
#include "map/events/world_event_displays.h"

#include "app/ui_kit/pictures.h"
#include "content/events/world_event_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "framework/popups/popup_manager.h"
#include "map/events/event_timer.h"
#include "map/events/world_event_layouts.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// One flag for each event: an ID of 7 gives EventIntroPlayed_7.
std::string IntroFlagOf(const WorldEventData& event) {
    return Format("EventIntroPlayed_{0}", event.ID());
}

} // namespace

void WorldEventDisplay::FollowActiveEvent() {
    const auto data = ServiceLocator::Get<DataManager>();
    // StayOn also removes this display's handlers, so it has to run before they are added; that
    // makes a repeated call harmless to the subscriptions.
    StayOn(data->ActiveWorldEvent());
    data->OnEventStart.Add(this, &WorldEventDisplay::HandleEventStart);
    data->OnEventEnded.Add(this, &WorldEventDisplay::HandleEventEnd);
}

void WorldEventDisplay::StayOn(std::shared_ptr<WorldEventData> event) {
    const auto data = ServiceLocator::Get<DataManager>();
    data->OnEventStart.RemoveAll(this);
    data->OnEventEnded.RemoveAll(this);
    Display(std::move(event));
}

void WorldEventDisplay::Display(std::shared_ptr<WorldEventData> event) {
    eventData = std::move(event);
    // A null event hides the content, passes an empty address for the picture and stops the timer.
    parts.content->SetActive(eventData != nullptr);
    kit::Show(parts.picture, eventData ? ArtOf(*eventData) : ResourceAddress());
    parts.eventTimer->Follow(eventData);
}

void WorldEventDisplay::HandleEventStart() {
    const auto& active = ServiceLocator::Get<DataManager>()->ActiveWorldEvent();
    // A start that leaves the active event unchanged does not set up the same picture and timer
    // again.
    if (active != eventData) Display(active);
}

void WorldEventDisplay::HandleEventEnd(const std::shared_ptr<EventData>& ended) {
    // Compared with Equals and not by pointer, so the end of another event leaves this one on
    // show.
    if (eventData && ended->Equals(*eventData)) Display(nullptr);
}

void WorldEventDisplay::OpenNavigationPopup() {
    if (!eventData) return;
    // The popup's choice is passed on as this display's own event, with the world's ID and no
    // special load action.
    const auto travel = [this](const WorldEventData& event) {
        OnEventWorldSelected(event.EventWorldID(), WorldLoadAction::None);
    };
    ServiceLocator::Get<PopupManager>()
        ->CreateAndDisplayPopup(WorldEventNavigationPopupTemplate(eventData))
        ->InitializeNavigationPopup(eventData, {this, travel});
}

bool WorldEventButtonController::HasPlayedIntro(const WorldEventData& event) {
    return ServiceLocator::Get<DataManager>()->HasPlayerFlag(IntroFlagOf(event));
}

void WorldEventButtonController::SetupEventButton(const WorldData& currentWorld) {
    auto ownEvent = ServiceLocator::Get<DataManager>()->GetEventForEventWorld(currentWorld.ID());
    // Has to be noted before ownEvent is moved from below.
    inEventWorld = ownEvent != nullptr;
    if (inEventWorld) {
        // In an event's own world the button stays pinned, so the event's end does not clear it
        // there.
        StayOn(std::move(ownEvent));
    } else {
        FollowActiveEvent();
    }
}

void WorldEventButtonController::HandleEventButtonSelected() {
    if (inEventWorld) {
        ShowIntroPopup();
    } else {
        OpenNavigationPopup();
    }
}

void WorldEventButtonController::ShowIntroPopup() {
    // Needs an event; the button's click comes here only in an event world, where setup has pinned
    // one. The flag is set before the popup opens, so the intro counts as played however soon it
    // is closed.
    ServiceLocator::Get<DataManager>()->SetPlayerFlag(IntroFlagOf(*eventData));
    ServiceLocator::Get<PopupManager>()
        ->CreateAndDisplayPopup(WorldEventIntroPopupTemplate(eventData))
        ->InitializePopup(eventData);
}

const ResourceAddress& WorldEventButtonController::ArtOf(const WorldEventData& event) const {
    return event.SagaMapButtonSprite();
}

const ResourceAddress& WorldEventBannerController::ArtOf(const WorldEventData& event) const {
    return event.WorldSelectBannerSprite();
}
