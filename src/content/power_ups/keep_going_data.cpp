/*
 * Turns keep-going offers and goal-failure texts into records and back, and finds their wording on
 * demand. Caption, tips and display message are held as localization keys, so each call for one
 * translates it anew and a stored record carries no translated text. Both derived types let the
 * base handle caption and tips first, then put their own keys into the same flat record.
 */
#include "content/power_ups/keep_going_data.h"

#include "content/core/translation.h"
#include "content/power_ups/power_up_data.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "framework/util/list_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto DISPLAY_MESSAGE_LOCKEY_MISSING_TRANSLATION_FORMATTER =
    "Unable to find a localization key {0} for display message of keep going data {1}";

} // namespace

std::string KeepGoingTextData::KeepGoingCaption() const {
    return Translate(keepGoingCaptionLocKey);
}

std::string KeepGoingTextData::GetTip() const {
    // Draws anew on each call, so a caller that shows one tip for a while must keep the string.
    // Check HasTips first, as there is no fallback for an empty list.
    return TranslateTip(ListUtils::RandomElement(tipLocKeys));
}

KeyedRecord KeepGoingTextData::Serialize() const {
    return {{"keepGoingCaption", keepGoingCaptionLocKey}, {"tips", tipLocKeys}};
}

void KeepGoingTextData::Deserialize(const KeyedRecord& record) {
    tipLocKeys = GetValueForKey<std::vector<std::string>>(record, "tips", {});
    keepGoingCaptionLocKey = GetValueForKey<std::string>(record, "keepGoingCaption", "");
}

std::string KeepGoingData::DisplayMessage() const {
    // The condition id goes along so that the warning can name the offer whose key has no
    // translation.
    return TranslateOrWarn(displayMessage, DISPLAY_MESSAGE_LOCKEY_MISSING_TRANSLATION_FORMATTER, conditionID);
}

KeyedRecord KeepGoingData::Serialize() const {
    KeyedRecord record = KeepGoingTextData::Serialize();
    record.Set("condition", conditionID);
    record.Set("powerUpMessage", powerUpMessage.Serialize());
    record.Set("videoLimitAdd", videoLimitAdd);
    record.Set("videoMessage", videoMessage.Serialize());
    // Only the id is stored; Deserialize asks the DataManager for the power-up itself. Null has no
    // id to write.
    if (powerUpToUse) record.Set("powerUp", powerUpToUse->ID());
    record.Set("message", displayMessage);
    record.Set("icon", iconAddress);
    return record;
}

void KeepGoingData::Deserialize(const KeyedRecord& record) {
    KeepGoingTextData::Deserialize(record);
    conditionID = AssertValueForKey<std::string>(record, "condition");
    powerUpMessage = CreateSerializedObject<PNPluralFormatter>(record, "powerUpMessage");
    videoLimitAdd = GetValueForKey<int64_t>(record, "videoLimitAdd", -1);
    videoMessage = CreateSerializedObject<PNPluralFormatter>(record, "videoMessage");
    powerUpToUse =
        ServiceLocator::Get<DataManager>()->GetPowerUpData(AssertValueForKey<std::string>(record, "powerUp"));
    displayMessage = GetValueForKey<std::string>(record, "message", "");
    iconAddress = GetValueForKey<std::string>(record, "icon", "");
}

KeyedRecord GoalFailureData::Serialize() const {
    KeyedRecord record = KeepGoingTextData::Serialize();
    record.Set("goalType", goalType);
    return record;
}

void GoalFailureData::Deserialize(const KeyedRecord& record) {
    KeepGoingTextData::Deserialize(record);
    goalType = AssertValueForKey<std::string>(record, "goalType");
}
