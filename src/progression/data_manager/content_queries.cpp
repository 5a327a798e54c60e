/*
 * Read-only lookups into the loaded game content: translations, currencies, tokens, tooltips,
 * power-ups, goal texts and chef looks. Most getters find one record by id in a content map, while
 * the list getters collect the keys or the records of such a map. Nothing here changes content or
 * player data.
 */
#include "progression/data_manager.h"

#include "content/core/chef_look_data.h"
#include "content/core/currency_data_object.h"
#include "content/core/token_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "framework/util/list_utils.h"
#include "progression/loading/game_content.h"
#include "progression/record_lists.h"
#include "progression/rewards/powerup_reward.h"

using namespace Corvane;

// A missing translation returns the key itself, so callers always have text to show. The warning
// is logged only if the caller passed a non-empty error message.
std::string DataManager::GetTranslation(const std::string& localizationKey, const std::string& error) const {
    if (auto translation = Engine::Local<Localization>().TryTranslate(localizationKey)) return *translation;
    if (!error.empty()) Log::Warning(error);
    return localizationKey;
}

std::shared_ptr<CurrencyDataObject> DataManager::GetCurrencyData(const std::string& currencyID) const {
    return GetEntityItemByID(currencyID, content->currencyDataMap);
}

std::shared_ptr<TokenData> DataManager::GetTokenDataByID(const std::string& tokenID) const {
    return GetEntityItemByID(tokenID, content->tokenDataByID);
}

// Tokens are indexed twice in content, by id and by type; this uses the type index. A type without
// a token logs an error and returns null, so callers must check the result.
std::shared_ptr<TokenData> DataManager::GetTokenDataForType(TokenType type) const {
    auto token = ValueOr(content->tokenDataByType, type);
    if (!token) Log::Error("Could not find token associated with type {0}", EnumName(type));
    return token;
}

std::shared_ptr<TooltipDescription> DataManager::GetTooltipDataByID(const std::string& ruleID) const {
    return FindOrLog(content->tooltipDescriptionData, ruleID, "Cannot find tooltip data for rule with ID: {0}");
}

// Returns content's own map by reference, not a copy, so the reference must not be kept longer
// than the content.
const EntityMap<PowerUpData>& DataManager::PowerUps() const {
    return content->powerUps;
}

std::vector<std::string> DataManager::GetPowerupIDs() const {
    return KeysOf(content->powerUps);
}

std::shared_ptr<PowerUpData> DataManager::GetPowerUpData(const std::string& powerUpID) const {
    // The random id is a request for any power-up, not a key to look up. The check for an empty
    // map keeps RandomElement from being asked to pick from nothing; in that case the id goes
    // through the ordinary lookup below.
    if (powerUpID == PowerupReward::RANDOM_POWERUP_TYPE && !content->powerUps.empty()) {
        return ListUtils::RandomElement(EntitiesOf(content->powerUps));
    }
    return FindOrLog(content->powerUps, powerUpID, "Couldn't find power up data for: {0} ");
}

std::shared_ptr<KeepGoingData> DataManager::GetContinueDataForCondition(const std::string& conditionID) const {
    return FindOrLog(content->keepGoingData, conditionID, "Couldn't find keep going data for condition: {0}");
}

std::shared_ptr<GoalFailureData> DataManager::GetGoalFailureDataForCondition(const std::string& goalID) const {
    return FindOrLog(content->goalFailureData, goalID, "Couldn't find failure data for condition: {0}");
}

std::shared_ptr<ChefHeadData> DataManager::GetChefHeadByID(const std::string& headID) const {
    return GetEntityItemByID(headID, content->heads);
}

std::shared_ptr<ChefBodyData> DataManager::GetChefBodyByID(const std::string& bodyID) const {
    return GetEntityItemByID(bodyID, content->bodies);
}

std::vector<std::string> DataManager::GetHeadIDs() const {
    return KeysOf(content->heads);
}

std::vector<std::string> DataManager::GetBodyIDs() const {
    return KeysOf(content->bodies);
}

DataManager::List<ChefHeadData> DataManager::GetAllHeadData() const {
    return EntitiesOf(content->heads);
}

DataManager::List<ChefBodyData> DataManager::GetAllBodyData() const {
    return EntitiesOf(content->bodies);
}
