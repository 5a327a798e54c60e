/*
 * Shows an event's remaining time, refreshed by the time manager's one-second tick.
 */
#include "map/events/event_timer.h"

#include "app/pn_utils.h"
#include "content/events/event_data.h"
#include "engine/text/text.h"
#include "progression/clock/time_manager.h"

void EventTimer::Follow(std::shared_ptr<EventData> event) {
    eventData = std::move(event);
    Event<>& tick = Corvane::ServiceLocator::Get<TimeManager>()->OneSecondTick;
    // Leaving first keeps a single subscription when events follow each other. After a null event
    // the last text stays.
    tick.RemoveAll(this);
    if (!eventData) return;
    tick.Add(this, &EventTimer::UpdateTimer);
    timerText->SetColour(eventData->EventTimerColour());
    // Without this call, the old text would stand until the next tick.
    UpdateTimer();
}

void EventTimer::UpdateTimer() {
    if (!eventData) return;
    const auto secondsLeft = static_cast<double>(TimeManager::TimeTillTimeStamp(eventData->EndTime()));
    timerText->SetText(PNUtils::CreateTimerString(secondsLeft, true));
}
