#pragma once

#include "progression/data_manager.h"
#include "progression/player/inventory.h"

/// The content records that load once, at start-up, and do not depend on the player. The DataManager owns them. Each
/// Load function takes the object of one file.
struct GameContent {
    static constexpr const char* CONVERTERS_KEY = "converters";
    static constexpr const char* PRODUCT_DATA_KEY = "productData";

    /// Both log and leave out an element that cannot be read.
    static EntityMap<Converter> DeserializeConverterList(const JsonList& records);
    static EntityMap<AbstractPremiumProductData> DeserializeProductList(const JsonList& records);

    void LoadStaticData(const KeyedRecord& file);
    void LoadCustomerData(const KeyedRecord& file);
    void LoadCustomizationData(const KeyedRecord& file);
    void LoadOfferData(const KeyedRecord& file);
    void LoadTaskData(const KeyedRecord& file);
    void LoadAchievementData(const KeyedRecord& file);
    void LoadProductData(const KeyedRecord& file);
    void LoadShopData(const KeyedRecord& file);

    Inventory initialInventory;
    Inventory initialCurrency;
    /// Kept as JSON: each week gets rewards of its own, on which a random power-up settles anew.
    std::vector<KeyedRecord> initialDailyRewardWeek;
    std::vector<KeyedRecord> dailyRewardListing;

    EntityMap<CurrencyDataObject> currencyDataMap;
    EntityMap<PowerUpData> powerUps;
    EntityMap<KeepGoingData> keepGoingData;
    EntityMap<GoalFailureData> goalFailureData;
    EntityMap<TokenData> tokenDataByID;
    OrderedMap<TokenType, std::shared_ptr<TokenData>> tokenDataByType;
    EntityMap<TooltipDescription> tooltipDescriptionData;
    EntityMap<Converter> converterData;

    float foodDeliveryPatienceRestoration = 0;
    /// In the order in which a customer walks through them.
    DataManager::List<CustomerGameplayState> customerGameplayStates;
    EntityMap<CustomerPatienceState> customerPatienceStates;
    EntityMap<ChefHeadData> heads;
    EntityMap<ChefBodyData> bodies;

    EntityMap<TaskData> taskData;
    EntityMap<AchievementData> achievementData;
    EntityMap<AbstractOfferData> offerData;
    EntityMap<AbstractPremiumProductData> products;
    EntityMap<ShopData> shopData;
};
