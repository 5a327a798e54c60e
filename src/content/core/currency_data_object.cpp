/*
 * Loads and saves the look of a currency and translates its plural name on request. The fields
 * hold localization keys and resource addresses, so saving writes back what was loaded and not the
 * translated text.
 */
#include "content/core/currency_data_object.h"

#include "content/core/translation.h"
#include "framework/serialization/colour_serialization.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto PLURAL_CURRENCY_LOCKEY_MISSING_TRANSLATION_FORMATTER =
    "Unable to find a localization key {0} for plural currency of the currency data object {1}";

} // namespace

std::string CurrencyDataObject::CurrencyPlural() const {
    // The id goes along so that the warning can tell which currency lacks the translation.
    return TranslateOrWarn(currencyPlural, PLURAL_CURRENCY_LOCKEY_MISSING_TRANSLATION_FORMATTER, id);
}

KeyedRecord CurrencyDataObject::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("displayPlural", currencyPlural);
    record.Set("currencySpriteAddress", currencySpriteAddress.Serialize());
    record.Set("currencyColour", SerializeColour(currencyColour));
    // The backing sprite is optional, and its key is written only when there is one. Deserialize
    // reads it with the matching optional call.
    SerializeIfPresent(record, "currencySpriteBackground", currencyBackingSpriteAddress);
    record.Set("inlineIcon", inlineIcon);
    record.Set("rewardIcon", rewardIcon.Serialize());
    return record;
}

void CurrencyDataObject::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    currencyPlural = AssertValueForKey<std::string>(record, "displayPlural");
    currencySpriteAddress = CreateSerializedObject<ResourceAddress>(record, "currencySpriteAddress");
    currencyBackingSpriteAddress = CreateSerializedObjectIfPresent<ResourceAddress>(record, "currencySpriteBackground");
    rewardIcon = CreateSerializedObject<ResourceAddress>(record, "rewardIcon");
    // A record without a colour gets white, the same as the field's initial value.
    currencyColour = GetColourForKey(record, "currencyColour", Colour::White());
    // A missing icon becomes an empty string, which HasInlineIcon reports as none.
    inlineIcon = GetValueForKey<std::string>(record, "inlineIcon", "");
}
