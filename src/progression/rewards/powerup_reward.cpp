/*
 * Shows, grants and stores a number of one power-up. The display methods and the grant go through
 * Data, which looks the record up on first use, keeps it and copies the record's id into
 * powerupID. Both fields are mutable for this, so that a const call can settle the power-up and
 * later calls agree with it.
 */
#include "progression/rewards/powerup_reward.h"

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "content/power_ups/power_up_data.h"
#include "engine/core/format.h"
#include "engine/core/saturating.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// The keys of the old form.
constexpr auto POWERUP_ID_KEY = "powerupID";
constexpr auto POWERUP_AMOUNT_KEY = "amount";

} // namespace

PowerupReward::PowerupReward(std::shared_ptr<PowerUpData> powerup, int64_t amount) : amount(amount) {
    SetData(std::move(powerup));
}

const std::shared_ptr<PowerUpData>& PowerupReward::Data() const {
    // A failed lookup is not remembered, so the next call tries again.
    if (!data) data = ServiceLocator::Get<DataManager>()->GetPowerUpData(powerupID);
    // Replaces "random" by the id of the power-up that was found, so a later save names that one.
    if (data) powerupID = data->ID();
    return data;
}

void PowerupReward::SetData(std::shared_ptr<PowerUpData> powerup) {
    data = std::move(powerup);
    powerupID = data ? data->ID() : "";
}

std::string PowerupReward::GetRewardID() const {
    // Data has to be called before data is used, since it fills the field. The other methods here
    // keep to the same order.
    return Data() ? data->ID() : powerupID;
}

ResourceAddress PowerupReward::GetDisplaySprite() const {
    return Data() ? data->GlowIconResourceAddress() : ResourceAddress();
}

std::shared_ptr<TooltipDescription> PowerupReward::GetRewardTooltip() const {
    return TooltipFor(Data().get());
}

std::string PowerupReward::GetBonusTitle() const {
    return Data() ? data->DisplayName() : "";
}

std::string PowerupReward::GetRewardGainString() const {
    return Data() ? GainString(data->InlineIcon(), TranslateNumber(amount, PNConstants::NUMBER_FORMATTER)) : "";
}

bool PowerupReward::HasRecord() const {
    // The id is compared first, so that merely asking does not settle a random reward.
    return powerupID == RANDOM_POWERUP_TYPE || Data();
}

void PowerupReward::ApplyReward(bool didDouble, Action onRewardApplied) const {
    if (Data()) {
        ServiceLocator::Get<DataManager>()->AddInventoryItems(data->ID(),
                                                              SaturatingMultiply(amount, didDouble ? 2 : 1));
    }
    onRewardApplied();
}

KeyedRecord PowerupReward::Serialize() const {
    // Data is not called here, so a random reward that is still open is saved as "random" and
    // stays open after loading.
    return SerializeWith(powerupID, amount);
}

void PowerupReward::Deserialize(const KeyedRecord& record) {
    ItemReward::Deserialize(record);
    DeserializeFromSheet(record);
}

void PowerupReward::ObsoleteDeserialize(const KeyedRecord& record) {
    ItemReward::ObsoleteDeserialize(record);
    powerupID = record.Get<std::string>(POWERUP_ID_KEY);
    amount = record.Get<int64_t>(POWERUP_AMOUNT_KEY);
}

void PowerupReward::DeserializeFromSheet(const KeyedRecord& row) {
    // Leaves data alone, so this has to run before the first call of Data. DeserializeReward meets
    // this by reading into a new object.
    powerupID = row.Get<std::string>(REWARD_ID_KEY);
    amount = row.Get<int64_t>(REWARD_AMOUNT_KEY);
}
