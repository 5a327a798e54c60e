#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "map/scene/world_load_action.h"

class EventData;
class EventTimer;
class Image;
class ResourceAddress;
class WorldData;
class WorldEventData;

/// Advertises the live world event with a picture and a countdown, and is hidden while there is none.
class WorldEventDisplay : public Component {
public:
    struct Parts {
        /// What is hidden; never the component's own object.
        Ref<SceneObject> content;
        Ref<Image> picture;
        Ref<EventTimer> eventTimer;
    };

    explicit WorldEventDisplay(Parts parts) : parts(std::move(parts)) {}

    /// The player wants to travel to the event's world.
    WorldSelectedEvent OnEventWorldSelected;

protected:
    /// Shows the active event, and from then on whichever is active.
    void FollowActiveEvent();
    /// Shows this event, whatever starts or ends.
    void StayOn(std::shared_ptr<WorldEventData> event);
    void OpenNavigationPopup();

    std::shared_ptr<WorldEventData> eventData;

private:
    virtual const ResourceAddress& ArtOf(const WorldEventData& event) const = 0;
    void Display(std::shared_ptr<WorldEventData> event);
    void HandleEventStart();
    void HandleEventEnd(const std::shared_ptr<EventData>& ended);

    Parts parts;
};

/// The event button on the map. It offers the way to the event's world and, once there, tells what the event is about.
class WorldEventButtonController : public WorldEventDisplay {
public:
    using WorldEventDisplay::WorldEventDisplay;

    static bool HasPlayedIntro(const WorldEventData& event);

    /// Call it whenever a world has been loaded.
    void SetupEventButton(const WorldData& currentWorld);
    void HandleEventButtonSelected();

private:
    const ResourceAddress& ArtOf(const WorldEventData& event) const override;
    void ShowIntroPopup();

    bool inEventWorld = false;
};

/// The event's banner on the world select popup.
class WorldEventBannerController : public WorldEventDisplay {
public:
    using WorldEventDisplay::WorldEventDisplay;

    void HandleBannerStartButtonSelected() { OpenNavigationPopup(); }

    void CreateStep() override { FollowActiveEvent(); }

private:
    const ResourceAddress& ArtOf(const WorldEventData& event) const override;
};
