#pragma once

#include <memory>

#include "framework/popups/animated_popup.h"

class EventData;
class EventTimer;
class Text;
class WorldEventData;

/// Tells the player, inside an event's world, what the event is about.
class WorldEventIntroPopup : public Corvane::AnimatedPopup {
public:
    WorldEventIntroPopup(Ref<Text> titleText, Ref<EventTimer> eventTimer);

    void InitializePopup(const std::shared_ptr<WorldEventData>& event);

private:
    Ref<Text> titleText;
    Ref<EventTimer> eventTimer;
};

/// Offers the trip to an event's world. It closes by itself when the event ends.
class WorldEventNavigationPopup : public Corvane::AnimatedPopup {
public:
    using WorldEventDataDelegate = Callback<const WorldEventData&>;

    WorldEventNavigationPopup(Ref<Text> eventTitle, Ref<EventTimer> eventTimer);

    /// `onTravel` is called once the popup has closed, and only if the event is still live then.
    void InitializeNavigationPopup(std::shared_ptr<WorldEventData> event, WorldEventDataDelegate onTravel);
    void HandleOpenWorldSelected();

private:
    void HandleEventCompleted(const std::shared_ptr<EventData>& ended);

    Ref<Text> eventTitle;
    Ref<EventTimer> eventTimer;
    std::shared_ptr<WorldEventData> eventData;
    WorldEventDataDelegate onOpenWorldSelected;
};
