/*
 * Adds a world id and five art or popup addresses to what EventData stores. Both methods let
 * EventData handle its part first and then use the same flat record, so the keys here must not
 * clash with its keys.
 */
#include "content/events/world_event_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord WorldEventData::Serialize() const {
    KeyedRecord record = EventData::Serialize();
    record.Set("eventWorld", eventWorldID);
    // Some keys differ from the member names, such as "bannerArt" for worldSelectBannerSprite, so
    // a key must change in both methods together.
    record.Set("worldIntroPopup", eventIntroPopup.Serialize());
    record.Set("navigationPopup", eventWorldNavigationPopup.Serialize());
    record.Set("sagaMapButton", sagaMapButtonSprite.Serialize());
    record.Set("worldCompletePopup", worldEventCompletePopup.Serialize());
    record.Set("bannerArt", worldSelectBannerSprite.Serialize());
    return record;
}

void WorldEventData::Deserialize(const KeyedRecord& record) {
    EventData::Deserialize(record);
    eventWorldID = AssertValueForKey<std::string>(record, "eventWorld");
    eventIntroPopup = CreateSerializedObject<ResourceAddress>(record, "worldIntroPopup");
    eventWorldNavigationPopup = CreateSerializedObject<ResourceAddress>(record, "navigationPopup");
    sagaMapButtonSprite = CreateSerializedObject<ResourceAddress>(record, "sagaMapButton");
    worldEventCompletePopup = CreateSerializedObject<ResourceAddress>(record, "worldCompletePopup");
    worldSelectBannerSprite = CreateSerializedObject<ResourceAddress>(record, "bannerArt");
}
