/*
 * Checks data/static_data.json by reading its records with the game's own classes and looking up
 * what they name. CheckAll receives the whole file and goes from single numbers to defaults and
 * reward weeks, then hands each list of records to the check for its kind. Several calls are made
 * only for the reading or the lookup itself, and their results are dropped. DataManager and
 * ResourceManager must be available from ServiceLocator before any of this runs.
 */
#include "app/pn_constants.h"
#include "app/streaming/resource_manager.h"
#include "check/checks.h"
#include "check/expectations.h"
#include "content/core/currency_data_object.h"
#include "content/core/token_data.h"
#include "content/core/tooltip_description.h"
#include "content/power_ups/keep_going_data.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/level_rule.h"
#include "progression/converters/conversions.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/powerup_reward.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr std::array POSITIVE_KEYS = {"marketPriceMultiplier",  "marketItemDeliveryTimeMultiplier",
                                      "hardToSoftConversion",   "tipRewardScalar",
                                      "customerPatienceScalar", "feverLimit",
                                      "feverDuration",          "dailyRewardCooldown"};
/// What the game's screens ask for by name.
constexpr std::array CONVERTER_IDS = {"livesReplenisher", "candyMachine", "candyMachineUpgrade", "candyMachineSpeedUp"};
constexpr std::array TOOLTIP_IDS = {"lockedLock", "lockedPresent"};

// The object is thrown away, since building it from the record is the whole check. Being a
// template, it can be handed to ForEachRecord for any type that needs no rule of its own.
template <class Record>
void CheckReads(const Place&, const KeyedRecord& record) {
    CreateSerializedObject<Record>(record);
}

void CheckDefaults(const Place& place, const KeyedRecord& staticData) {
    const auto dataManager = ServiceLocator::Get<DataManager>();
    ExpectWorld(place, staticData.Get<std::string>("defaultWorld"));
    // The lookups that follow drop their results; they are here only to ask for each default and
    // named entry once.
    dataManager->GetChefHeadByID(dataManager->DefaultHeadID());
    dataManager->GetChefBodyByID(dataManager->DefaultBodyID());
    dataManager->GetTokenDataForType(TokenType::Key);
    for (const char* id : TOOLTIP_IDS) dataManager->GetTooltipDataByID(id);
    for (const char* id : CONVERTER_IDS)
        place.Expect(dataManager->HasConverter(id), "there is no converter \"{0}\"", id);
    // The two currencies known to the code are expected even if "initialCurrency" leaves them out.
    for (const char* id : {PNConstants::SOFT_CURRENCY_ID, PNConstants::HARD_CURRENCY_ID}) ExpectCurrency(place, id);
    for (const auto& [id, amount] : staticData.RecordAt("initialCurrency")) ExpectCurrency(place, id);
}

void CheckRewardWeek(const Place& place, const JsonList& week) {
    // A wrong length does not end the check, so the days that are there are still looked at.
    place.Expect(week.size() == DataManager::DAILY_REWARD_WEEK_LENGTH, "has {0} days", week.size());
    for (const JsonValue& day : week) {
        const auto reward = ItemReward::DeserializeReward(day.AsRecord());
        ExpectReward(place, reward.get());
        // A cast of a null pointer gives null, so a day that yields no reward also fails here
        // instead of being dereferenced.
        place.Expect(dynamic_cast<CurrencyReward*>(reward.get()) || dynamic_cast<PowerupReward*>(reward.get()),
                     "can only give currency and power-ups");
    }
}

void CheckPowerUp(const Place& place, const KeyedRecord& record) {
    const auto powerUp = CreateSerializedObject<PowerUpData>(record);
    ServiceLocator::Get<DataManager>()->GetTooltipDataByID(powerUp.GetTooltipDescriptionID());
    // Other power-ups may go without a duration; only this one is held to it.
    if (powerUp.ID() == PowerUpData::INSTANT_FEVER)
        place.Expect(powerUp.Duration() > 0, "needs a positive \"duration\"");
}

void CheckKeepGoing(const Place& place, const KeyedRecord& record) {
    const auto offer = CreateSerializedObject<KeepGoingData>(record);
    ServiceLocator::Get<ResourceManager>()->GetSprite(ResourceManager::KEEP_GOING_KEY, offer.IconAddress());
    // The pointer is tested first, so an offer without a power-up is reported rather than
    // dereferenced.
    place.Expect(offer.PowerUpToUse() && offer.PowerUpToUse()->Amount() > 0,
                 "needs a power-up with a positive \"amount\"");
    // The limit matters only for these two conditions; offers for others pass without it.
    const bool offersVideo = offer.ConditionID() == RuleTypes::TIME || offer.ConditionID() == RuleTypes::SEATED;
    if (offersVideo) place.Expect(offer.VideoLimitAdd() > 0, "needs a positive \"videoLimitAdd\"");
}

void CheckConverter(const Place& place, const KeyedRecord& record) {
    // Reads the record into a temporary converter. The rules below work on the record itself.
    Converter().Deserialize(record);
    const JsonList& levels = record.ListAt("converterLevels");
    place.Expect(!levels.empty(), "has no levels");
    for (const JsonValue& level : levels) {
        const auto inputs = AbstractConversion::DeserializeConversions(level.AsRecord().ListAt("inputs"));
        const auto outputs = AbstractConversion::DeserializeConversions(level.AsRecord().ListAt("outputs"));
        // A level is bounded if an input is something other than time or an output has limits. An
        // automated level with one time input and one output without limits stays false and is
        // reported; adding a currency input makes it true. Converters that are not automated pass
        // either way.
        bool isBounded = false;
        for (const auto& input : inputs) isBounded |= !dynamic_cast<TimeConversion*>(input.get());
        for (const auto& output : outputs) isBounded |= !output->Limits().empty();
        place.Expect(isBounded || !record.Get<bool>("isAutomated"), "is automated, and nothing limits what it makes");
        // Pointers let one loop serve both lists without copying them.
        for (const ConversionList* terms : {&inputs, &outputs}) {
            for (const auto& term : *terms) {
                for (const auto& [id, amount] : term->Conversions()) {
                    place.Expect(amount > 0, "converts no positive amount of \"{0}\"", id);
                    // Ids of other kinds of conversion are not currencies, so only their amounts
                    // are checked.
                    if (dynamic_cast<CurrencyConversion*>(term.get())) ExpectCurrency(place, id);
                }
            }
        }
    }
}

void CheckAll(const Place& place, const KeyedRecord& staticData) {
    // Each key gets its own place, so a finding names the number at fault.
    for (const char* key : POSITIVE_KEYS)
        place.Within(key).Expect(staticData.Get<double>(key) > 0, "must be there and positive");
    CheckDefaults(place, staticData);
    for (const char* key : {"initialDailyRewardWeek", "dailyRewardListing"})
        CheckRewardWeek(place.Within(key), staticData.ListAt(key));
    place.ForEachRecord(staticData, "defaultCurrencies", CheckReads<CurrencyDataObject>);
    place.ForEachRecord(staticData, "tokenData", CheckReads<TokenData>);
    place.ForEachRecord(staticData, "tooltipDescriptions", CheckReads<TooltipDescription>);
    place.ForEachRecord(staticData, "goalFailureData", CheckReads<GoalFailureData>, "goalType");
    place.ForEachRecord(staticData, "keepGoingInfo", CheckKeepGoing, "condition");
    place.ForEachRecord(staticData, "powerUps", CheckPowerUp);
    place.ForEachRecord(staticData, "converters", CheckConverter);
}

} // namespace

void CheckStaticData(Findings& findings) {
    CheckFile(findings, "data/static_data.json", CheckAll);
}
