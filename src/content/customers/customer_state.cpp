/*
 * Reads and writes two kinds of customer state: steps ordered by executionOrder, and patience
 * bands with their colour, range and rating. Both call AbstractCustomerState first, which in turn
 * calls EntityData, so each level handles just its own keys in one shared record. Several keys
 * have a default and may be absent, while executionOrder and patienceRating have none to fall back
 * on.
 */
#include "content/customers/customer_state.h"

#include "content/core/compare.h"
#include "framework/serialization/colour_serialization.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord AbstractCustomerState::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("animationTrigger", animationTrigger);
    return record;
}

void AbstractCustomerState::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    // A missing trigger becomes an empty string, for which HasAnimationTrigger returns false.
    animationTrigger = GetValueForKey<std::string>(record, "animationTrigger", "");
}

int CustomerGameplayState::CompareTo(const CustomerGameplayState& other) const {
    // Step 1 against step 3 gives a negative result, and two steps with the same number compare as
    // equal.
    return CompareValues(executionOrder, other.executionOrder);
}

KeyedRecord CustomerGameplayState::Serialize() const {
    KeyedRecord record = AbstractCustomerState::Serialize();
    record.Set("executionOrder", executionOrder);
    record.Set("autoAdvance", autoAdvance);
    record.Set("showEarnings", showEarnings);
    record.Set("showPatienceFeedback", showPatienceFeedback);
    record.Set("canDepletePatience", canDepletePatience);
    record.Set("canRecieveOrder", canRecieveOrder);
    record.Set("showOrderWidget", showOrderWidget);
    return record;
}

void CustomerGameplayState::Deserialize(const KeyedRecord& record) {
    AbstractCustomerState::Deserialize(record);
    // A default here would silently put the step in the wrong place among the others.
    executionOrder = AssertValueForKey<int>(record, "executionOrder");
    // A flag left out of the data is off, so a step allows and shows just what its record turns
    // on.
    autoAdvance = GetValueForKey(record, "autoAdvance", false);
    showEarnings = GetValueForKey(record, "showEarnings", false);
    showPatienceFeedback = GetValueForKey(record, "showPatienceFeedback", false);
    canDepletePatience = GetValueForKey(record, "canDepletePatience", false);
    canRecieveOrder = GetValueForKey(record, "canRecieveOrder", false);
    showOrderWidget = GetValueForKey(record, "showOrderWidget", false);
}

KeyedRecord CustomerPatienceState::Serialize() const {
    KeyedRecord record = AbstractCustomerState::Serialize();
    record.Set("patienceBarColour", SerializeColour(patienceBarColour));
    record.Set("patience", patience.Serialize());
    record.Set("isOrderWidgetWiggling", isOrderWidgetWiggling);
    record.Set("patienceCompletedFeedbackTrigger", patienceCompletedFeedbackTrigger);
    record.Set("customerCompletedFeedbackTrigger", customerCompletedFeedbackTrigger);
    record.Set("patienceRating", patienceRating);
    return record;
}

void CustomerPatienceState::Deserialize(const KeyedRecord& record) {
    AbstractCustomerState::Deserialize(record);
    // Black matches the member's initial value, so a band without a colour keeps the look of a new
    // one.
    patienceBarColour = GetColourForKey(record, "patienceBarColour", Colour::Black());
    patience = CreateSerializedObject<Corvane::FloatRange>(record, "patience");
    isOrderWidgetWiggling = GetValueForKey(record, "isOrderWidgetWiggling", false);
    patienceCompletedFeedbackTrigger = GetValueForKey<std::string>(record, "patienceCompletedFeedbackTrigger", "");
    customerCompletedFeedbackTrigger = GetValueForKey<std::string>(record, "customerCompletedFeedbackTrigger", "");
    patienceRating = AssertValueForKey<PatienceTier>(record, "patienceRating");
}
