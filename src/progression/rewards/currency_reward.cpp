/*
 * Shows, grants and stores an amount of one currency. The display methods look the currency's
 * record up at each call through CurrencyOf, which never gives null, so they use its result
 * unchecked. Granting asks HasRecord instead, because the blank record would hide that the
 * currency is missing. The id and the amount sit together in rewardAmount, which both readers
 * replace as a whole.
 */
#include "progression/rewards/currency_reward.h"

#include "app/pn_constants.h"
#include "content/core/currency_data_object.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/core/saturating.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr auto OLD_CURRENCY_SERIALIZATION = "reward";

/// A blank record stands in for a currency that the game does not have.
std::shared_ptr<CurrencyDataObject> CurrencyOf(const CurrencyAmount& amount) {
    const auto currency = ServiceLocator::Get<DataManager>()->GetCurrencyData(amount.CurrencyID());
    return currency ? currency : std::make_shared<CurrencyDataObject>();
}

} // namespace

ResourceAddress CurrencyReward::GetDisplaySprite() const {
    return CurrencyOf(rewardAmount)->RewardIcon();
}

std::shared_ptr<TooltipDescription> CurrencyReward::GetRewardTooltip() const {
    return TooltipFor(CurrencyOf(rewardAmount).get());
}

std::string CurrencyReward::GetBonusTitle() const {
    const auto currency = CurrencyOf(rewardAmount);
    // Exactly 1 takes the singular name; 0 takes the plural, like the larger amounts.
    return rewardAmount.Amount() == 1 ? currency->DisplayName() : currency->CurrencyPlural();
}

std::string CurrencyReward::GetRewardGainString() const {
    return GainString(CurrencyOf(rewardAmount)->InlineIcon(),
                      TranslateNumber(rewardAmount.Amount(), PNConstants::CURRENCY_FORMATTER));
}

bool CurrencyReward::HasRecord() const {
    return ServiceLocator::Get<DataManager>()->GetCurrencyData(rewardAmount.CurrencyID()) != nullptr;
}

void CurrencyReward::ApplyReward(bool didDouble, Action onRewardApplied) const {
    if (HasRecord()) {
        // An amount of 50 becomes 100 when doubled. A product too large for int64_t is capped
        // instead of overflowing.
        const int64_t amount = SaturatingMultiply(rewardAmount.Amount(), didDouble ? 2 : 1);
        ServiceLocator::Get<DataManager>()->AddCurrency(rewardAmount.CurrencyID(), amount);
    }
    // Outside the test on purpose: a caller that waits for the callback, such as a
    // MultiRewardReward, would otherwise wait forever on an unknown currency.
    onRewardApplied();
}

KeyedRecord CurrencyReward::Serialize() const {
    return SerializeWith(rewardAmount.CurrencyID(), rewardAmount.Amount());
}

void CurrencyReward::Deserialize(const KeyedRecord& record) {
    rewardAmount = {record.Get<std::string>(REWARD_ID_KEY), record.Get<int64_t>(REWARD_AMOUNT_KEY)};
}

void CurrencyReward::ObsoleteDeserialize(const KeyedRecord& record) {
    rewardAmount = SerializationUtils::CreateSerializedObject<CurrencyAmount>(record, OLD_CURRENCY_SERIALIZATION);
}
