/*
 * Decides whether a product is featured right now and for how much longer. A record's "type"
 * selects one of three kinds, which draw on a player time stamp, a fixed time window or a live
 * event. Availability is worked out afresh on each call and never stored, so results change as
 * time passes. The derived kinds extend the base record, which carries the type and the order.
 */
#include "content/store/featured_product_data.h"

#include "content/events/world_event_data.h"
#include "content/store/premium_product_data.h"
#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/clock/date_utils.h"
#include "progression/clock/time_manager.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

std::shared_ptr<AbstractFeaturedProductData> AbstractFeaturedProductData::DeserializeReward(const KeyedRecord& record) {
    auto type = AssertValueForKey<std::string>(record, "type");
    // These are the same constants that Type() returns and Serialize writes, so a written record
    // finds its way back to its class.
    if (type == AvailabilityFeaturedProductData::TYPE)
        return CreateSharedObject<AvailabilityFeaturedProductData>(record);
    if (type == TimedFeaturedProductData::TYPE) return CreateSharedObject<TimedFeaturedProductData>(record);
    if (type == EventFeaturedProductData::TYPE) return CreateSharedObject<EventFeaturedProductData>(record);
    Log::Error("Unknown featured product type: {0}", type);
    return nullptr;
}

KeyedRecord AbstractFeaturedProductData::Serialize() const {
    return {{"type", Type()}, {"order", order}};
}

void AbstractFeaturedProductData::Deserialize(const KeyedRecord& record) {
    order = AssertValueForKey<int64_t>(record, "order");
}

void AvailabilityFeaturedProductData::Setup(const AbstractPremiumProductData& product) {
    // The id is not part of the record, so Setup has to run after loading and before the
    // availability calls, which look up the time stamp by it.
    productID = product.ID();
}

bool AvailabilityFeaturedProductData::IsAvailable() const {
    return TimeManager::WithinDuration(ServiceLocator::Get<DataManager>()->GetTimeStamp(productID), availabilityTime);
}

int64_t AvailabilityFeaturedProductData::RemainingTimeAvailable() const {
    // Uses the same stamp and duration as IsAvailable; keep the two in step.
    return TimeManager::RemainingDuration(ServiceLocator::Get<DataManager>()->GetTimeStamp(productID),
                                          availabilityTime);
}

KeyedRecord AvailabilityFeaturedProductData::Serialize() const {
    KeyedRecord record = AbstractFeaturedProductData::Serialize();
    record.Set("time", availabilityTime);
    return record;
}

void AvailabilityFeaturedProductData::Deserialize(const KeyedRecord& record) {
    AbstractFeaturedProductData::Deserialize(record);
    availabilityTime = AssertValueForKey<int64_t>(record, "time");
}

bool TimedFeaturedProductData::IsAvailable() const {
    int64_t now = DateUtils::UnixTime();
    // Both bounds are strict: with a start of 100 and an end of 200, the product is featured from
    // 101 to 199.
    return startTime < now && now < endTime;
}

int64_t TimedFeaturedProductData::RemainingTimeAvailable() const {
    // Counts to the end whether or not the window has opened, and goes negative after it: with an
    // end of 200, the result is 150 at 50 and -50 at 250. Check IsAvailable before showing it.
    return endTime - DateUtils::UnixTime();
}

KeyedRecord TimedFeaturedProductData::Serialize() const {
    KeyedRecord record = AbstractFeaturedProductData::Serialize();
    record.Set("startTime", startTime);
    record.Set("endTime", endTime);
    return record;
}

void TimedFeaturedProductData::Deserialize(const KeyedRecord& record) {
    AbstractFeaturedProductData::Deserialize(record);
    startTime = AssertValueForKey<int64_t>(record, "startTime");
    endTime = AssertValueForKey<int64_t>(record, "endTime");
}

std::shared_ptr<EventData> EventFeaturedProductData::GetEventData() const {
    // Looked up on each call rather than kept, so the answer follows the DataManager's current
    // events.
    return ServiceLocator::Get<DataManager>()->GetEventForEventWorld(eventWorldID);
}

bool EventFeaturedProductData::IsAvailable() const {
    auto event = GetEventData();
    return event && event->IsLive();
}

int64_t EventFeaturedProductData::RemainingTimeAvailable() const {
    auto event = GetEventData();
    // Without an event there is nothing to count down, hence 0. An event whose end has passed
    // gives a negative number.
    return event ? event->EndTime() - DateUtils::UnixTime() : 0;
}

KeyedRecord EventFeaturedProductData::Serialize() const {
    KeyedRecord record = AbstractFeaturedProductData::Serialize();
    record.Set("eventWorldID", eventWorldID);
    return record;
}

void EventFeaturedProductData::Deserialize(const KeyedRecord& record) {
    AbstractFeaturedProductData::Deserialize(record);
    eventWorldID = AssertValueForKey<std::string>(record, "eventWorldID");
}
