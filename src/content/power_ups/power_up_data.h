/*
 * Describes a power-up as content data: its icons, its colours and the two numbers that set its
 * effect. The fields are filled by Deserialize and have no setters here, so other code reads them
 * through the getters. It also serves as its own tooltip source, giving its id for the description
 * and its glow icon for the picture.
 */
#pragma once

#include <cstdint>

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"
#include "content/core/tooltip_description.h"
#include "engine/core/colour.h"

/// One power-up: how it looks, how much it adds and how long it lasts.
class PowerUpData : public EntityData, public ITooltipData {
public:
    static constexpr const char* NO_BURN = "PowerUp_NoBurn";
    static constexpr const char* DOUBLE_COINS = "PowerUp_DoubleCoins";
    static constexpr const char* INSTANT_FEVER = "PowerUp_InstantFever";
    static constexpr const char* INSTANT_COOK = "PowerUp_InstantCook";
    static constexpr const char* MORE_TIME = "PowerUp_MoreTime";
    static constexpr const char* MORE_CUSTOMERS = "PowerUp_MoreCustomers";
    static constexpr const char* TRY_AGAIN = "PowerUp_TryAgain";
    static constexpr const char* POWER_UP_USED_METRIC = "PowerUpUsed";

    const std::string& InlineIcon() const { return inlineIcon; }
    /// By how much a continue extends the failed rule; -1 when the power-up is no continue.
    int64_t Amount() const { return amount; }
    /// In seconds; -1 when it does not run out.
    float Duration() const { return duration; }
    // Stored as "glowIcon", and also the source of GetTooltipSprite.
    const ResourceAddress& GlowIconResourceAddress() const { return glowIconResourceAddress; }
    // Stored as "iconPrefab".
    const ResourceAddress& PowerUpIconResourceAddress() const { return powerUpIconResourceAddress; }
    const ResourceAddress& PowerUpIntroResourceAddress() const { return powerUpIntroResourceAddress; }
    Colour BackingColour() const { return backingColour; }
    Colour BackingGlowColour() const { return backingGlowColour; }
    Colour HighlightColour() const { return highlightColour; }
    // Stored as "powerUpNumberInsetColour", unlike the member's name.
    Colour PowerUpTextInsetColour() const { return powerUpTextInsetColour; }

    // The id comes from EntityData, so a tooltip text has to be filed under the power-up's own id.
    std::string GetTooltipDescriptionID() const override { return id; }
    std::shared_ptr<const Sprite> GetTooltipSprite() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string inlineIcon;
    // Both numbers start at the same -1 that Deserialize uses for an absent key.
    int64_t amount = -1;
    float duration = -1;
    ResourceAddress glowIconResourceAddress;
    ResourceAddress powerUpIconResourceAddress;
    ResourceAddress powerUpIntroResourceAddress;
    Colour backingColour{1, 1, 1, 1};
    Colour backingGlowColour{1, 1, 1, 1};
    Colour highlightColour{1, 1, 1, 1};
    Colour powerUpTextInsetColour{1, 1, 1, 1};
};
