#pragma once

#include <memory>

#include "engine/scene/component.h"

class EventData;
class Text;

/// The time that an event has left, in the event's colour. It counts down by itself once it has an event.
class EventTimer : public Component {
public:
    explicit EventTimer(Ref<Text> timerText) : timerText(std::move(timerText)) {}

    /// Null stops it.
    void Follow(std::shared_ptr<EventData> event);

private:
    void UpdateTimer();

    Ref<Text> timerText;
    std::shared_ptr<EventData> eventData;
};
