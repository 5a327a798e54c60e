/*
 * Loads and saves a token's type, sprite and inline icon after the fields of EntityData. The keys
 * are shared constants, so that reading and writing stay in step.
 */
#include "content/core/token_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto TOKEN_TYPE_KEY = "tokenType";
constexpr auto DISPLAY_SPRITE_KEY = "displaySprite";
constexpr auto INLINE_ICON_KEY = "inlineIcon";

} // namespace

KeyedRecord TokenData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set(TOKEN_TYPE_KEY, tokenType);
    record.Set(DISPLAY_SPRITE_KEY, tokenDisplaySprite.Serialize());
    record.Set(INLINE_ICON_KEY, inlineIcon);
    return record;
}

void TokenData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    tokenType = AssertValueForKey<TokenType>(record, TOKEN_TYPE_KEY);
    tokenDisplaySprite = CreateSerializedObject<ResourceAddress>(record, DISPLAY_SPRITE_KEY);
    // Read with an assert and no fallback, whereas a currency's inline icon may be left out.
    inlineIcon = AssertValueForKey<std::string>(record, INLINE_ICON_KEY);
}
