/*
 * Fills the game's content tables from parsed files, where each load method takes the record of
 * one file. Entries become shared objects, indexed by id or by the key that lookups use.
 * Converters and products are read one by one through ReadEachAlone, so a bad record is logged and
 * left out. For the other tables, exceptions are not caught here and reach the caller. Within
 * LoadStaticData the order matters, as some entries look up others that must be loaded already.
 */
#include "progression/loading/game_content.h"

#include "content/core/chef_look_data.h"
#include "content/core/currency_data_object.h"
#include "content/core/token_data.h"
#include "content/core/tooltip_description.h"
#include "content/customers/customer_state.h"
#include "content/goals/achievement_data.h"
#include "content/goals/task_data.h"
#include "content/power_ups/keep_going_data.h"
#include "content/power_ups/power_up_data.h"
#include "content/store/offer_data.h"
#include "content/store/shop_data.h"
#include "engine/core/log.h"
#include "progression/converters/converter.h"
#include "progression/record_lists.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/powerup_reward.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto DEFAULT_CURRENCIES_ID = "defaultCurrencies";
constexpr auto DAILY_REWARD_INFO_KEY = "dailyRewardListing";
constexpr auto OFFER_DATA_KEY = "offerData";
constexpr auto TASK_DATA_KEY = "taskData";
constexpr auto ACHIEVEMENTS_DATA_KEY = "achievementData";
constexpr auto SHOP_DATA_KEY = "shopData";

// Each record has its own try block, so a failure costs that record alone. Only JsonError is
// caught; other exceptions end the whole read. A null from read is dropped without a log line, so
// read has to report its own reason.
template <class T, class Read>
EntityMap<T> ReadEachAlone(const JsonList& records, const char* kind, Read read) {
    std::vector<std::shared_ptr<T>> entities;
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            if (!records[i].IsRecord()) throw JsonError("it is not an object");
            if (auto entity = read(records[i].AsRecord())) entities.push_back(std::move(entity));
        } catch (const JsonError& failure) {
            // Counts from 1, so the record at index 2 is reported as number 3.
            Log::Error("Skipping {0} number {1}: {2}", kind, i + 1, failure.what());
        }
    }
    return CreateEntityDataMap(entities);
}

std::shared_ptr<AbstractPremiumProductData> ReadProduct(const KeyedRecord& record) {
    using ProductType = AbstractPremiumProductData::ProductType;
    // A record without a type is taken as a game currency product.
    const auto typeName = record.Get("type", EnumName(ProductType::GameCurrency));
    const auto type = EnumFromName<ProductType>(typeName);
    if (type == ProductType::GameCurrency) return CreateSharedObject<GameCurrencyProductData>(record);
    if (type == ProductType::RealMoney) return CreateSharedObject<RealMoneyProductData>(record);
    Log::Error("No class could be matched for the product type: {0}", typeName);
    // ReadEachAlone leaves a null out of the map.
    return nullptr;
}

// Returns plain records, not reward objects. Unknown types are logged and left out, which makes
// the week shorter: seven days with one unknown type give six.
std::vector<KeyedRecord> ReadRewardWeek(const KeyedRecord& file, std::string_view key) {
    std::vector<KeyedRecord> week;
    for (const KeyedRecord& day : DeserializeList<KeyedRecord>(file, key)) {
        const auto type = day.Get<std::string>(ItemReward::REWARD_TYPE_KEY);
        if (type == PowerupReward::POWERUP_REWARD_TYPE || type == CurrencyReward::CURRENCY_REWARD_TYPE) {
            // Read once here, so that a bad value stops the start rather than some later week.
            week.push_back(ItemReward::DeserializeReward(day)->Serialize());
        } else {
            Log::Error("Unrecognized daily reward type: {0}", type);
        }
    }
    return week;
}

} // namespace

EntityMap<Converter> GameContent::DeserializeConverterList(const JsonList& records) {
    return ReadEachAlone<Converter>(records, "converter", CreateSharedObject<Converter>);
}

EntityMap<AbstractPremiumProductData> GameContent::DeserializeProductList(const JsonList& records) {
    return ReadEachAlone<AbstractPremiumProductData>(records, "product", ReadProduct);
}

void GameContent::LoadStaticData(const KeyedRecord& file) {
    initialInventory.Deserialize(RequireRecord(file, "initialInventory"));
    initialCurrency.Deserialize(RequireRecord(file, "initialCurrency"));
    initialDailyRewardWeek = ReadRewardWeek(file, "initialDailyRewardWeek");
    dailyRewardListing = ReadRewardWeek(file, DAILY_REWARD_INFO_KEY);
    currencyDataMap = DeserializeEntityDataMap<CurrencyDataObject>(file, DEFAULT_CURRENCIES_ID);
    tooltipDescriptionData = DeserializeEntityDataMap<TooltipDescription>(file, "tooltipDescriptions");
    converterData = DeserializeConverterList(RequireList(file, CONVERTERS_KEY));

    // The continue offers look their power-ups up while they are read.
    powerUps = DeserializeEntityDataMap<PowerUpData>(file, "powerUps");
    for (const auto& offer : DeserializeObjectList<KeepGoingData>(file, "keepGoingInfo")) {
        // A later entry with the same condition replaces the earlier one.
        keepGoingData[offer->ConditionID()] = offer;
    }
    for (const auto& failure : DeserializeObjectList<GoalFailureData>(file, "goalFailureData")) {
        goalFailureData[failure->GoalType()] = failure;
    }
    for (const auto& token : DeserializeObjectList<TokenData>(file, "tokenData")) {
        // Both maps share the token object. If two tokens have the same type, both stay reachable
        // by id, but by type only the later one is.
        tokenDataByID[token->ID()] = token;
        tokenDataByType[token->GetTokenType()] = token;
    }
}

void GameContent::LoadCustomerData(const KeyedRecord& file) {
    foodDeliveryPatienceRestoration = file.Get<float>("foodDeliveryPatienceRestoration");
    // Kept as a sorted list, whereas the patience states stay in a map by id.
    customerGameplayStates =
        Sorted(EntitiesOf(DeserializeEntityDataMap<CustomerGameplayState>(file, "gameplayStates")));
    customerPatienceStates = DeserializeEntityDataMap<CustomerPatienceState>(file, "patienceStates");
}

void GameContent::LoadCustomizationData(const KeyedRecord& file) {
    // Heads and bodies have separate maps, so a head and a body may use the same id.
    heads = DeserializeEntityDataMap<ChefHeadData>(file, "heads");
    bodies = DeserializeEntityDataMap<ChefBodyData>(file, "bodies");
}

void GameContent::LoadOfferData(const KeyedRecord& file) {
    const auto records = DeserializeList<KeyedRecord>(file, OFFER_DATA_KEY);
    // AbstractOfferData builds the offers from the whole list at once, so the skipping in
    // ReadEachAlone does not apply to them.
    offerData = CreateEntityDataMap(AbstractOfferData::DeserializeOfferCondition(records));
}

void GameContent::LoadTaskData(const KeyedRecord& file) {
    taskData =
        CreateEntityDataMap(TaskData::DeserializeTaskDataList(DeserializeList<KeyedRecord>(file, TASK_DATA_KEY)));
}

void GameContent::LoadAchievementData(const KeyedRecord& file) {
    achievementData = DeserializeEntityDataMap<AchievementData>(file, ACHIEVEMENTS_DATA_KEY);
}

void GameContent::LoadProductData(const KeyedRecord& file) {
    // Goes through DeserializeProductList, so one bad product does not keep the others from
    // loading.
    products = DeserializeProductList(RequireList(file, PRODUCT_DATA_KEY));
}

void GameContent::LoadShopData(const KeyedRecord& file) {
    shopData = DeserializeEntityDataMap<ShopData>(file, SHOP_DATA_KEY);
}
