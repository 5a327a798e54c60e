/*
 * Declares the event kind that carries one world and the addresses of its art and popups.
 * EventData::DeserializeEventData creates it when a record's "eventType" equals WORLD_EVENT_TYPE,
 * and Deserialize then fills the members, which callers can only read.
 */
#pragma once

#include "app/streaming/resource_address.h"
#include "content/events/event_data.h"

/// An event that opens an extra world, with that world's own map button, banner and popups.
class WorldEventData : public EventData {
public:
    // Stored in event records, so with a different value here existing records would no longer be
    // recognised.
    static constexpr std::string_view WORLD_EVENT_TYPE = "standaloneWorld";

    // EventData::Serialize writes this value, which leads the record back to this class on
    // loading.
    std::string_view EventType() const override { return WORLD_EVENT_TYPE; }
    const std::string& EventWorldID() const { return eventWorldID; }
    const ResourceAddress& EventWorldIntroPopup() const { return eventIntroPopup; }
    const ResourceAddress& EventWorldNavigationPopup() const { return eventWorldNavigationPopup; }
    const ResourceAddress& SagaMapButtonSprite() const { return sagaMapButtonSprite; }
    const ResourceAddress& WorldEventCompletePopup() const { return worldEventCompletePopup; }
    const ResourceAddress& WorldSelectBannerSprite() const { return worldSelectBannerSprite; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string eventWorldID;
    ResourceAddress eventIntroPopup;
    ResourceAddress eventWorldNavigationPopup;
    ResourceAddress sagaMapButtonSprite;
    ResourceAddress worldEventCompletePopup;
    ResourceAddress worldSelectBannerSprite;
};
