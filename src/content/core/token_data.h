/*
 * Describes a token by its type, display sprite and inline icon, which Deserialize fills and the
 * getters then hand out.
 */
#pragma once

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"
#include "content/core/token_type.h"

/// How one kind of world token is named and drawn.
class TokenData : public EntityData {
public:
    TokenType GetTokenType() const { return tokenType; }
    const ResourceAddress& TokenDisplaySprite() const { return tokenDisplaySprite; }
    const std::string& InlineIcon() const { return inlineIcon; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    // Holds a valid type even before Deserialize has run.
    TokenType tokenType = TokenType::Key;
    ResourceAddress tokenDisplaySprite;
    std::string inlineIcon;
};
