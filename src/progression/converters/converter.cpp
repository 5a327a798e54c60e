/*
 * Answers questions about a converter and carries out its conversions through the level that the
 * player's count of the upgrade item selects. Setup binds all levels to the player and the clock
 * but listens to the current one alone, whose signals are passed on as the converter's own events.
 * When the upgrade count changes, the subscription moves to the new level. Conversions, by hand or
 * on the update tick, end in FinishConversion. Queries read the player's inventory, so Setup must
 * come first.
 */
#include "progression/converters/converter.h"

#include "engine/core/format.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/clock/time_provider.h"
#include "progression/player/player_data.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto UPGRADE_ID_KEY = "upgradeID";
constexpr auto IS_AUTOMATED_KEY = "isAutomated";
constexpr auto STOPPING_CONDITION_KEY = "stoppingCondition";
constexpr auto CONVERTER_LEVELS_KEY = "converterLevels";

} // namespace

Converter::Converter(std::string id, std::string upgradeID, StoppingCondition stoppingCondition, bool isAutomated,
                     LevelList converterLevels)
    : EntityData(std::move(id), {}, {}),
      upgradeID(std::move(upgradeID)),
      isAutomated(isAutomated),
      stoppingCondition(stoppingCondition),
      converterLevels(std::move(converterLevels)) {}

void Converter::Setup(PlayerData& player, ITimeProvider& timeProvider) {
    playerData = player;
    iTime = &timeProvider;
    for (const auto& level : converterLevels) level->Setup(player, timeProvider);
    // After the levels, so that in each frame their time terms signal before the converter tries to convert.
    if (isAutomated) timeProvider.GetUpdateTick().Add(this, &Converter::HandleAutomaticConversionAttempt);
    Follow(*GetCurrentConverterLevel());
    player.itemInventory.AddInventoryUpdateListener(upgradeID, {this, &Converter::HandleUpgradeIDChanged});
    // Starts from the present state, so that the first signal is no false change from full to
    // having room. Under Full that would restart the time input and drop the time that passed
    // before Setup.
    previousCanProduce = CanProduce();
}

// The two checks let this run on a converter that was never set up.
void Converter::CleanUp() {
    if (iTime) iTime->GetUpdateTick().Remove(this, &Converter::HandleAutomaticConversionAttempt);
    if (playerData) {
        playerData->itemInventory.RemoveInventoryUpdateListener(upgradeID, {this, &Converter::HandleUpgradeIDChanged});
    }
    // This clears the levels' events too, and with them the handlers that Follow added.
    for (const auto& level : converterLevels) level->CleanUp();
    OnCanConsumeEvent.Clear();
    OnCanProduceEvent.Clear();
    OnCanConvertEvent.Clear();
    OnConvertEvent.Clear();
}

int64_t Converter::GetCurrentLevel() const {
    return playerData->itemInventory.GetItemCount(upgradeID);
}

// Clamps to a valid index: with three levels, 5 gives index 2 and -1 gives index 0. An empty list
// has no valid index.
const std::shared_ptr<ConverterLevel>& Converter::GetConverterLevel(int64_t level) const {
    return converterLevels[std::clamp<int64_t>(level, 0, std::ssize(converterLevels) - 1)];
}

const std::shared_ptr<ConverterLevel>& Converter::GetCurrentConverterLevel() const {
    return GetConverterLevel(GetCurrentLevel());
}

bool Converter::HasReachedMaxLevel() const {
    return GetCurrentConverterLevel() == converterLevels.back();
}

int64_t Converter::GetRemainingUpgradeLevels() const {
    return std::ssize(converterLevels) - 1 - GetCurrentLevel();
}

int64_t Converter::GetPossibleConsumesCount() const {
    return Reported(GetCurrentConverterLevel()->GetPossibleConsumptionsCount());
}

int64_t Converter::GetPossibleProductionsCount() const {
    return Reported(GetCurrentConverterLevel()->GetPossibleProductionsCount());
}

int64_t Converter::GetPossibleConversionsCount() const {
    return Reported(GetCurrentConverterLevel()->GetPossibleConversionsCount());
}

void Converter::Convert(int64_t numberOfConversions) {
    GetCurrentConverterLevel()->Convert(numberOfConversions);
    FinishConversion();
}

void Converter::TryConverting() {
    // An attempt that converts nothing must not finish: under Convertable, an automated converter
    // would otherwise restart its time input in every frame and never get done. A batch of several
    // conversions raises one event.
    if (GetCurrentConverterLevel()->TryConverting() > 0) FinishConversion();
}

KeyedRecord Converter::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set(UPGRADE_ID_KEY, upgradeID);
    record.Set(IS_AUTOMATED_KEY, isAutomated);
    record.Set(STOPPING_CONDITION_KEY, stoppingCondition);
    record.Set(CONVERTER_LEVELS_KEY, SerializeObjectList(converterLevels));
    return record;
}

void Converter::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    upgradeID = record.Get<std::string>(UPGRADE_ID_KEY);
    isAutomated = record.Get<bool>(IS_AUTOMATED_KEY);
    stoppingCondition = record.Get(STOPPING_CONDITION_KEY, stoppingCondition);
    converterLevels = DeserializeObjectList<ConverterLevel>(record, CONVERTER_LEVELS_KEY);
    // GetConverterLevel and HasReachedMaxLevel both rely on at least one level.
    if (converterLevels.empty()) throw JsonError(Format("The converter \"{0}\" has no levels", id));
}

void Converter::Follow(ConverterLevel& level) {
    level.OnCanConsumeEvent.Add(this, &Converter::HandleCanConsumeEvent);
    level.OnCanProduceEvent.Add(this, &Converter::HandleCanProduceEvent);
    level.OnCanConvert.Add(this, &Converter::HandleCanConvertEvent);
}

void Converter::StopFollowing(ConverterLevel& level) {
    level.OnCanConsumeEvent.RemoveAll(this);
    level.OnCanProduceEvent.RemoveAll(this);
    level.OnCanConvert.RemoveAll(this);
}

// Under Convertable, 3 possible conversions are told as 1, and 0 stays 0. The other conditions
// pass the count on unchanged.
int64_t Converter::Reported(int64_t count) const {
    return stoppingCondition == StoppingCondition::Convertable ? std::min<int64_t>(count, 1) : count;
}

void Converter::RestartTimeInput() {
    if (const auto timeInput = GetInputConversion<TimeConversion>()) timeInput->ResetTimestamps();
}

void Converter::FinishConversion() {
    // Restarted before the event, so that its handlers already see the new waiting time. The event
    // hands out shared_from_this, so a shared_ptr must own the converter.
    if (stoppingCondition == StoppingCondition::Convertable) RestartTimeInput();
    OnConvertEvent(shared_from_this());
}

void Converter::HandleCanConsumeEvent(bool isConsumingPossible) {
    OnCanConsumeEvent(isConsumingPossible);
}

void Converter::HandleCanProduceEvent(bool isProducingPossible) {
    OnCanProduceEvent(isProducingPossible);
    // Only the change from full to having room restarts the time. These signals can come in every
    // frame, and restarting on each would keep the time input from ever completing.
    if (stoppingCondition == StoppingCondition::Full && isProducingPossible && !previousCanProduce) RestartTimeInput();
    previousCanProduce = isProducingPossible;
}

void Converter::HandleCanConvertEvent(bool isConvertingPossible) {
    OnCanConvertEvent(isConvertingPossible);
}

void Converter::HandleAutomaticConversionAttempt() {
    TryConverting();
}

void Converter::HandleUpgradeIDChanged(int64_t newItemStock, int64_t oldItemStock) {
    if (newItemStock == oldItemStock) return;
    // Stop before following: both counts may clamp to the same level, as 2 and 5 do with three
    // levels. In the reverse order RemoveAll would also drop the new handlers and leave the
    // converter deaf.
    StopFollowing(*GetConverterLevel(oldItemStock));
    Follow(*GetConverterLevel(newItemStock));
}
