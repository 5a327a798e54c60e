#include "content/core/token_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord TokenData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("tokenType", tokenType);
    record.Set("displaySprite", tokenDisplaySprite.Serialize());
    record.Set("inlineIcon", inlineIcon);
    return record;
}

void TokenData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    tokenType = AssertValueForKey<TokenType>(record, "tokenType");
    tokenDisplaySprite = CreateSerializedObject<ResourceAddress>(record, "displaySprite");
    inlineIcon = AssertValueForKey<std::string>(record, "inlineIcon");
}
