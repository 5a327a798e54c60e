/*
 * Works out how many coins a watched video adds to a level's earnings, and the text of the button
 * that offers it. Both answers switch on the same bonus type, so a new type needs a case in each.
 * The amount means a fraction for the percent type and a number of coins for the static one; the
 * disabled and double types ignore it.
 */
#include "content/world/level_ad_bonus_data.h"

#include "content/core/translation.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "framework/serialization/serialization_utils.h"
#include "framework/util/math_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

// The bonus comes on top of the earnings, so a fraction of 1 adds 100 percent and doubles them.
constexpr float DOUBLE_REWARD_VALUE = 1;
constexpr auto DOUBLE_CASH_LOC_KEY = "UI_Message_7";
constexpr auto PERCENT_BONUS_LOC_FORMATTER = "UI_Percent_Bonus";
constexpr auto STATIC_BONUS_LOC_FORMATTER = "UI_Static_Bonus";

} // namespace

LevelAdBonusData LevelAdBonusData::CreateDefaultAdData() {
    return {AdBonusType::AdPercent, DOUBLE_REWARD_VALUE};
}

int64_t LevelAdBonusData::CalculateBonus(int64_t currency) const {
    switch (bonusType) {
        case AdBonusType::AdDisabled: return 0;
        // Fractions of a coin are dropped: 25 coins at 0.5 give 12.5, which becomes 12.
        case AdBonusType::AdPercent: return TruncateTo<int64_t>(static_cast<float>(currency) * adAmount);
        case AdBonusType::AdStatic: return TruncateTo<int64_t>(adAmount);
        case AdBonusType::AdDouble: return currency;
    }
    // Reached only by a value outside the four enumerators, since each of those returns above.
    LogUnknownType();
    return 0;
}

std::string LevelAdBonusData::GetBonusButtonString() const {
    switch (bonusType) {
        case AdBonusType::AdDisabled: return {};
        case AdBonusType::AdPercent:
            // A percent bonus of about 1 equals a doubling, so it shares the text of AdDouble. The
            // comparison allows for float rounding. Other fractions are shown as whole percent,
            // 0.25 as 25.
            if (Corvane::MathUtils::Approximately(adAmount, DOUBLE_REWARD_VALUE)) return Translate(DOUBLE_CASH_LOC_KEY);
            return Format(Translate(PERCENT_BONUS_LOC_FORMATTER), RoundTo(adAmount * 100));
        case AdBonusType::AdStatic:
            return Format(Translate(STATIC_BONUS_LOC_FORMATTER), TranslateNumber(RoundTo(adAmount), "n0"));
        case AdBonusType::AdDouble: return Translate(DOUBLE_CASH_LOC_KEY);
    }
    LogUnknownType();
    return {};
}

void LevelAdBonusData::LogUnknownType() const {
    Log::Error("No handler for ad bonus type {0}", EnumName(bonusType));
}

KeyedRecord LevelAdBonusData::Serialize() const {
    return {{"adBonus", bonusType}, {"adAmount", adAmount}};
}

void LevelAdBonusData::Deserialize(const KeyedRecord& record) {
    bonusType = AssertValueForKey<AdBonusType>(record, "adBonus");
    // The amount is required for each type, even those that ignore it.
    adAmount = AssertValueForKey<float>(record, "adAmount");
}
