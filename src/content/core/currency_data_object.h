/*
 * Holds the plural name, sprites, colour and inline icon of a currency, filled by Deserialize and
 * then read through the getters.
 */
#pragma once

#include <optional>

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"
#include "engine/core/colour.h"

/// How one currency is named and drawn.
class CurrencyDataObject : public EntityData {
public:
    /// Translated.
    std::string CurrencyPlural() const;
    Colour CurrencyColour() const { return currencyColour; }
    const ResourceAddress& CurrencySpriteAddress() const { return currencySpriteAddress; }
    // Empty when the record names no backing sprite, so check it before use.
    const std::optional<ResourceAddress>& CurrencyBackingSpriteAddress() const { return currencyBackingSpriteAddress; }
    const ResourceAddress& RewardIcon() const { return rewardIcon; }
    const std::string& InlineIcon() const { return inlineIcon; }
    bool HasInlineIcon() const { return !inlineIcon.empty(); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    // A localization key and not the text to show; CurrencyPlural translates it on each call.
    std::string currencyPlural;
    ResourceAddress currencySpriteAddress;
    std::optional<ResourceAddress> currencyBackingSpriteAddress;
    ResourceAddress rewardIcon;
    Colour currencyColour{1, 1, 1, 1};
    std::string inlineIcon;
};
