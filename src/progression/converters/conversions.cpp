/*
 * Carries out the terms of a recipe on the player's inventories and time stamps, and counts how
 * many whole units are possible. Setup binds a term to the player and the clock and subscribes it
 * to whatever can change its answer; each such change leads through HandleStoreChanged to the two
 * events. CleanUp undoes this. Saved terms are rebuilt from their type name first and then read
 * their own amounts and limits.
 */
#include "progression/converters/conversions.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/clock/time_provider.h"
#include "progression/player/player_data.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto CONVERSION_TYPE_KEY = "type";
constexpr auto CONVERSIONS_KEY = "conversions";
constexpr auto LIMITS_KEY = "limits";

/// Passes beyond these are made as one. Only a count far out of range asks for more, as a save edited by hand may
/// hold, and one by one they would stall the game for hours.
constexpr int64_t MOST_SINGLE_PASSES = 1000;

// Saturates, so a huge factor gives the largest amount and not a wrapped, negative one.
ItemCounts TimesEach(const ItemCounts& amounts, int64_t factor) {
    ItemCounts product;
    for (const auto& [id, amount] : amounts) product[id] = SaturatingMultiply(amount, factor);
    return product;
}

// The names compared here are those that Serialize writes, so a new kind of term needs a branch
// here before it can be loaded.
std::shared_ptr<AbstractConversion> CreateConversion(const std::string& type) {
    if (type == ItemConversion::CONVERSION_TYPE) return std::make_shared<ItemConversion>();
    if (type == TimeConversion::CONVERSION_TYPE) return std::make_shared<TimeConversion>();
    if (type == CurrencyConversion::CONVERSION_TYPE) return std::make_shared<CurrencyConversion>();
    Log::Error("No logic for creating a Conversion of type {0}", type);
    return nullptr;
}

} // namespace

JsonList AbstractConversion::SerializeConversions(const ConversionList& terms) {
    return SerializeObjectList(terms);
}

ConversionList AbstractConversion::DeserializeConversions(const JsonList& records) {
    ConversionList terms;
    for (const JsonValue& element : records) {
        const KeyedRecord& record = element.AsRecord();
        if (auto term = CreateConversion(record.Get<std::string>(CONVERSION_TYPE_KEY))) {
            term->Deserialize(record);
            terms.push_back(std::move(term));
        }
    }
    return terms;
}

AbstractConversion::AbstractConversion(ItemCounts conversions, ItemCounts limits)
    : conversions(std::move(conversions)), limits(std::move(limits)) {}

void AbstractConversion::Setup(PlayerData& player, ITimeProvider& iTime) {
    playerData = player;
    iTimeProvider = &iTime;
}

void AbstractConversion::CleanUp() {
    // This drops the listeners of others too, so they have to subscribe again if the term is set
    // up once more.
    OnCanConsumeEvent.Clear();
    OnCanProduceEvent.Clear();
}

KeyedRecord AbstractConversion::Serialize() const {
    return {{CONVERSIONS_KEY, conversions}, {LIMITS_KEY, limits}, {CONVERSION_TYPE_KEY, ConversionType()}};
}

void AbstractConversion::Deserialize(const KeyedRecord& record) {
    conversions = DeserializeDictionary<std::string, int64_t>(record, CONVERSIONS_KEY);
    // A record without limits clears those the term had, which leaves production unlimited by the
    // term.
    limits =
        record.Contains(LIMITS_KEY) ? DeserializeDictionary<std::string, int64_t>(record, LIMITS_KEY) : ItemCounts();
}

void AbstractConversion::HandleStoreChanged() {
    OnCanConsumeEvent(CanConsume());
    // Worked out after the consume listeners have run, so it reflects what they did to the store.
    OnCanProduceEvent(CanProduce());
}

void InventoryConversion::Setup(PlayerData& player, ITimeProvider& iTime) {
    // The base comes first because Store() reads the player that it sets.
    AbstractConversion::Setup(player, iTime);
    // Subscribes to the ids present now. CleanUp goes through the same map, so the ids must not
    // change between the two calls.
    for (const auto& [id, amount] : conversions) {
        Store().AddInventoryUpdateListener(id, {this, &InventoryConversion::HandleStoreChanged});
    }
}

void InventoryConversion::CleanUp() {
    AbstractConversion::CleanUp();
    // A term that was never set up has no player, and Store() would have nothing to read from.
    if (!playerData) return;
    for (const auto& [id, amount] : conversions) {
        Store().RemoveInventoryUpdateListener(id, {this, &InventoryConversion::HandleStoreChanged});
    }
}

int64_t InventoryConversion::GetPossibleConsumptionsCount() const {
    return Store().GetPossibleInventoryDecreasesCount(conversions);
}

int64_t InventoryConversion::GetPossibleProductionsCount() const {
    return Store().GetPossibleInventoryIncreasesCount(conversions, limits);
}

void InventoryConversion::Consume(int64_t units) {
    // For 2500 units this makes 1000 single passes and then one pass of 1500 times the amounts.
    // Zero or negative units do nothing.
    const int64_t singlePasses = std::min(units, MOST_SINGLE_PASSES);
    for (int64_t unit = 0; unit < singlePasses; ++unit) Store().DecreaseInventory(conversions);
    if (units > singlePasses) Store().DecreaseInventory(TimesEach(conversions, units - singlePasses));
}

void InventoryConversion::Produce(int64_t units) {
    const int64_t singlePasses = std::min(units, MOST_SINGLE_PASSES);
    for (int64_t unit = 0; unit < singlePasses; ++unit) Store().IncreaseInventoryToLimits(conversions, limits);
    // The single passes come first, so CappedAtLimits sees the counts they left. The limits passed
    // on are empty because the amounts are already cut to the room that remains.
    if (units > singlePasses) Store().IncreaseInventoryToLimits(CappedAtLimits(units - singlePasses), {});
}

/// In whole numbers, which stay exact where the inventory's float comparison would round so large an amount.
ItemCounts InventoryConversion::CappedAtLimits(int64_t units) const {
    ItemCounts amounts;
    for (const auto& [id, amount] : TimesEach(conversions, units)) {
        const auto limit = limits.find(id);
        // An id without a limit gets its full amount. With a limit of 5000 and 4800 in store, an
        // amount of 900 is cut to 200.
        amounts[id] = limit == limits.end()
                          ? amount
                          : std::min(amount, SaturatingSubtract(limit->second, Store().GetItemCount(id)));
    }
    return amounts;
}

Inventory& ItemConversion::Store() const {
    return playerData->itemInventory;
}

Inventory& CurrencyConversion::Store() const {
    return playerData->currencyBank;
}

void TimeConversion::Setup(PlayerData& player, ITimeProvider& iTime) {
    AbstractConversion::Setup(player, iTime);
    // Time passes without any store being changed, so the term looks again in every frame and
    // raises its events each time.
    iTime.GetUpdateTick().Add(this, &TimeConversion::HandleStoreChanged);
}

void TimeConversion::CleanUp() {
    AbstractConversion::CleanUp();
    if (iTimeProvider) iTimeProvider->GetUpdateTick().Remove(this, &TimeConversion::HandleStoreChanged);
}

int64_t TimeConversion::GetPossibleConsumptionsCount() const {
    int64_t units = Inventory::UNBOUNDED;
    for (const auto& [stampID, seconds] : conversions) {
        // The scarcest stamp decides: 130 seconds at 60 a unit allow 2, 90 seconds at 30 allow 3,
        // so the answer is 2. Missing stamps and amounts of 0 or less set no bound. A stamp in the
        // future gives 0 or less, so CanConsume is false.
        if (seconds > 0 && playerData->HasTimeStamp(stampID)) units = std::min(units, SecondsSince(stampID) / seconds);
    }
    return units;
}

void TimeConversion::Consume(int64_t units) {
    for (const auto& [stampID, seconds] : conversions) {
        // Two units of 60 seconds move a stamp of 1000 to 1120, so at 1130 the 10 seconds left
        // over count towards the next unit.
        playerData->IncreaseTimeStamp(stampID, SaturatingMultiply(units, seconds));
    }
}

void TimeConversion::Produce(int64_t units) {
    // A negative count moves the stamps back. Saturation covers the lowest 64-bit value, which has
    // no positive counterpart.
    Consume(SaturatingNegate(units));
}

void TimeConversion::ResetTimestamps() {
    // Every stamp starts at the present moment, so progress towards the next unit is lost.
    for (const auto& [stampID, seconds] : conversions) playerData->SetTimeStamp(stampID, iTimeProvider->Now());
}

int64_t TimeConversion::GetRemainingDuration() const {
    int64_t longest = 0;
    for (const auto& [stampID, seconds] : conversions) {
        // A unit needs all its stamps, so the longest wait counts: with 15 and 20 seconds missing,
        // the answer is 20. Starting from 0 hides the negative values of waits that are over.
        longest = std::max(longest, SaturatingSubtract(seconds, SecondsSince(stampID)));
    }
    return longest;
}

int64_t TimeConversion::SecondsSince(const std::string& stampID) const {
    const int64_t stamp = playerData->GetTimeStamp(stampID);
    // Negative while the stamp lies in the future, which lengthens the remaining wait accordingly.
    return SaturatingSubtract(iTimeProvider->Now(), stamp);
}
