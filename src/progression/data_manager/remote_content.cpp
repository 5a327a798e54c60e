/*
 * Lets values from the backend take the place of those read from the content files, and grants the
 * starting currency. InitializeBackendData runs once, after the content is loaded and before the
 * session, so that a new player's time stamps are built from the replaced products. Later changes
 * arrive through the listeners it adds.
 */
#include "progression/data_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "progression/loading/game_content.h"
#include "progression/loading/tuning.h"
#include "progression/player/player_data.h"
#include "services/backend/pn_backend_controller.h"

using namespace Corvane;

namespace {

constexpr auto BACKEND_STARTING_CURRENCY_KEY = "startingCurrency";

/// Replaces the target with what the reader makes of a remote JSON list. A value of no use leaves it as it is.
template <class Target, class Reader>
void ReplaceWithRemoteList(Target& target, const char* key, const std::optional<std::string>& text, Reader read) {
    if (!text) return;
    try {
        const JsonValue value = Json::Parse(*text);
        if (!value.IsList()) throw JsonError("it is not a list");
        // Built apart from the target, so a reader that throws leaves the old entries whole.
        Target replacement = read(value.AsList());
        // An empty remote list is a valid way to clear the target, but a list with entries that
        // yields nothing is refused.
        if (replacement.empty() && !value.AsList().empty()) throw JsonError("none of its entries can be read");
        target = std::move(replacement);
    } catch (const JsonError& failure) {
        Log::Error("Ignoring the remote value \"{0}\": {1}", key, failure.what());
    }
}

/// All of the amounts or none.
ItemCounts ReadStartingCurrency(const std::string& text) {
    try {
        ItemCounts amounts;
        for (const auto& [currencyID, value] : Json::ParseRecord(text)) {
            const auto amount = value.As<int64_t>();
            // A grant that took away could leave the player owing currency.
            if (amount < 0) throw JsonError(Format("it grants {0} {1}, below zero", amount, currencyID));
            // Collected first and granted later by the caller. With 50 of one currency and -1 of
            // another, neither is granted.
            amounts[currencyID] = amount;
        }
        return amounts;
    } catch (const JsonError& failure) {
        Log::Error("Ignoring the remote value \"{0}\": {1}", BACKEND_STARTING_CURRENCY_KEY, failure.what());
        return {};
    }
}

} // namespace

void DataManager::InitializeBackendData() {
    const auto backend = ServiceLocator::Get<PNBackendController>();
    const auto replace = [&backend](auto& target, const char* key, auto read) {
        ReplaceWithRemoteList(target, key, backend->GetConfigurationValue(key), read);
    };
    replace(tuning->marketTimerSpeedUpTimes, Tuning::MARKET_TIMER_SPEED_UP_TIMES_KEY,
            MarketTimerSpeedUp::DeserializeList);
    replace(content->converterData, GameContent::CONVERTERS_KEY, GameContent::DeserializeConverterList);
    replace(content->products, GameContent::PRODUCT_DATA_KEY, GameContent::DeserializeProductList);

    backend->AddDataListener(GameContent::PRODUCT_DATA_KEY, {this, &DataManager::HandleNewProductData});
    backend->OnPlayerSegmentUpdate.Add(this, &DataManager::HandleSegmentsUpdated);
}

void DataManager::HandleNewProductData(const std::string& text) {
    // Records handed out earlier stay alive through their shared pointers, but are no longer the
    // ones in the map.
    ReplaceWithRemoteList(content->products, GameContent::PRODUCT_DATA_KEY, text, GameContent::DeserializeProductList);
}

void DataManager::HandleSegmentsUpdated() {
    const auto text = ServiceLocator::Get<PNBackendController>()->GetConfigurationValue(BACKEND_STARTING_CURRENCY_KEY);
    // Without a value the flag stays unset, so a later update can still make the grant. Once set,
    // it keeps further updates from paying again.
    if (!text || HasPlayerFlag(PlayerData::HAS_CLAIMED_START_CURRENCY_FLAG)) return;
    for (const auto& [currencyID, amount] : ReadStartingCurrency(*text)) ModifyCurrency(currencyID, amount);
    playerData->SetPlayerFlag(PlayerData::HAS_CLAIMED_START_CURRENCY_FLAG);
    Save();
}
