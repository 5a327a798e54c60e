/*
 * Serves a tooltip's title, body and button label from either of two sources. Texts given to a
 * constructor are returned unchanged, while those loaded by Deserialize are keys that the getters
 * translate on each call. The readyToShow flag tells the two apart.
 */
#include "content/core/tooltip_description.h"

#include "content/core/translation.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

// DisplayName and Description are already translated, so they go to the constructor that marks
// texts as ready. The entity's id is not copied.
TooltipDescription::TooltipDescription(const EntityData& entity)
    : TooltipDescription(entity.DisplayName(), entity.Description()) {}

TooltipDescription::TooltipDescription(std::string title, std::string body, std::string buttonLabel)
    : title(std::move(title)), body(std::move(body)), buttonLabel(std::move(buttonLabel)), readyToShow(true) {}

std::string TooltipDescription::Title() const {
    if (readyToShow) return title;
    return TranslateOrWarn(title, "Unable to find a localization key {0} for title of this tooltip description {1}",
                           id);
}

std::string TooltipDescription::Body() const {
    if (readyToShow) return body;
    return TranslateOrWarn(body, "Unable to find a localization key {0} for body of this tooltip description {1}", id);
}

std::string TooltipDescription::ButtonLabel() const {
    if (readyToShow) return buttonLabel;
    return TranslateOrWarn(
        buttonLabel, "Unable to find a localization key {0} for buttone label of this tooltip description {1}", id);
}

KeyedRecord TooltipDescription::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    // Writes the stored strings as they are, without translating them.
    record.Set("title", title);
    record.Set("body", body);
    record.Set("button", buttonLabel);
    return record;
}

// The readyToShow flag is left as it was, so loaded keys are translated only if the object was
// default-constructed.
void TooltipDescription::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    title = AssertValueForKey<std::string>(record, "title");
    body = GetValueForKey<std::string>(record, "body", "");
    buttonLabel = GetValueForKey<std::string>(record, "button", "");
}
