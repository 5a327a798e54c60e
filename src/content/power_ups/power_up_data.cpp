/*
 * Reads and writes a power-up as one flat record on top of what EntityData stores, and supplies
 * its tooltip picture. Several record keys differ from the member names, so a renamed key must
 * change in both Serialize and Deserialize or stored content no longer matches.
 */
#include "content/power_ups/power_up_data.h"

#include "app/streaming/sprite_resource.h"
#include "framework/serialization/colour_serialization.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

std::shared_ptr<const Sprite> PowerUpData::GetTooltipSprite() const {
    // The tooltip reuses the glow icon; the inline icon is a plain string, not a resource address.
    return SpriteResource(glowIconResourceAddress);
}

KeyedRecord PowerUpData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("inlineIcon", inlineIcon);
    record.Set("amount", amount);
    record.Set("duration", duration);
    record.Set("glowIcon", glowIconResourceAddress.Serialize());
    record.Set("iconPrefab", powerUpIconResourceAddress.Serialize());
    record.Set("introPrefab", powerUpIntroResourceAddress.Serialize());
    record.Set("powerUpBackingColour", SerializeColour(backingColour));
    record.Set("powerUpGlowColour", SerializeColour(backingGlowColour));
    record.Set("powerUpHighlightColour", SerializeColour(highlightColour));
    record.Set("powerUpNumberInsetColour", SerializeColour(powerUpTextInsetColour));
    return record;
}

void PowerUpData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    inlineIcon = AssertValueForKey<std::string>(record, "inlineIcon");
    // An absent amount or duration becomes -1, the mark for not applicable, which keeps it apart
    // from a real 0.
    amount = GetValueForKey<int64_t>(record, "amount", -1);
    duration = GetValueForKey(record, "duration", -1.0f);
    glowIconResourceAddress = CreateSerializedObject<ResourceAddress>(record, "glowIcon");
    powerUpIconResourceAddress = CreateSerializedObject<ResourceAddress>(record, "iconPrefab");
    powerUpIntroResourceAddress = CreateSerializedObject<ResourceAddress>(record, "introPrefab");
    // Colours are optional: each one that the record lacks becomes white on its own, whatever the
    // others hold.
    backingColour = GetColourForKey(record, "powerUpBackingColour", Colour::White());
    backingGlowColour = GetColourForKey(record, "powerUpGlowColour", Colour::White());
    highlightColour = GetColourForKey(record, "powerUpHighlightColour", Colour::White());
    powerUpTextInsetColour = GetColourForKey(record, "powerUpNumberInsetColour", Colour::White());
}
