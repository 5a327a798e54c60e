/*
 * Puts an event's name and countdown into popups that have already been built. The constructors
 * receive just the text and the timer, so the matching initialize method has to run before a popup
 * can show its event. For the navigation popup it must also come before the travel button is used,
 * because the handlers read the event stored there.
 */
#include "map/events/world_event_popups.h"

#include "content/events/world_event_data.h"
#include "engine/text/text.h"
#include "map/events/event_timer.h"
#include "progression/data_manager.h"

using namespace Corvane;

WorldEventIntroPopup::WorldEventIntroPopup(Ref<Text> titleText, Ref<EventTimer> eventTimer)
    : titleText(std::move(titleText)), eventTimer(std::move(eventTimer)) {}

void WorldEventIntroPopup::InitializePopup(const std::shared_ptr<WorldEventData>& event) {
    titleText->SetText(event->DisplayName());
    eventTimer->Follow(event);
}

WorldEventNavigationPopup::WorldEventNavigationPopup(Ref<Text> eventTitle, Ref<EventTimer> eventTimer)
    : eventTitle(std::move(eventTitle)), eventTimer(std::move(eventTimer)) {}

void WorldEventNavigationPopup::InitializeNavigationPopup(std::shared_ptr<WorldEventData> event,
                                                          WorldEventDataDelegate onTravel) {
    // The argument is moved from here, so the lines below must use the member; `event` is null by
    // then.
    eventData = std::move(event);
    onOpenWorldSelected = std::move(onTravel);
    eventTitle->SetText(eventData->DisplayName());
    eventTimer->Follow(eventData);
    ServiceLocator::Get<DataManager>()->OnEventEnded.Add(this, &WorldEventNavigationPopup::HandleEventCompleted);
}

void WorldEventNavigationPopup::HandleOpenWorldSelected() {
    const Action travel(this, [this] {
        // Checked when the closing is done, not at the click, as the event may run out in between.
        if (eventData->IsLive()) onOpenWorldSelected(*eventData);
    });
    ClosePopup(travel);
}

void WorldEventNavigationPopup::HandleEventCompleted(const std::shared_ptr<EventData>& ended) {
    // Another event's end is ignored.
    if (ended->Equals(*eventData)) CloseOnceOnTop();
}
