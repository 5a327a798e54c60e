#pragma once

#include <memory>
#include <vector>

#include "content/core/entity_data.h"
#include "content/world/level_ad_bonus_data.h"
#include "engine/core/ordered.h"

class AbstractLevelRule;
class ItemReward;

/// The set-up of one level: who comes, how fast, by which rules it is judged and what it pays.
class LevelData : public EntityData {
public:
    /// What the spreadsheet form's "victoryType", "limitType" and "restriction" columns can say.
    enum class LevelVictories { None, Money, Customers, ThumbsUp };
    enum class LevelLimits { None, Customers, Time };
    enum class LevelRestrictions { None, NoBurn, NoTrash, NoWalkout };

    int OpenSeats() const { return openSeats; }
    /// Seconds that a customer stays in a state that advances by itself.
    float ThinkDelay() const { return thinkDelay; }
    /// Seconds between two arrivals.
    float CustomerFillTime() const { return customerFillTime; }
    float LevelPatienceScalar() const { return levelPatienceScalar; }
    bool RandomStart() const { return randomStart; }
    bool RandomSelect() const { return randomSelect; }
    bool RandomSkins() const { return randomSkins; }

    /// Order ids as customers bring them. In an old world "+" repeats the last order and "*" draws a wildcard.
    const std::vector<std::string>& OrderQueue() const { return orderQueue; }
    const std::vector<std::string>& WildcardOrderListing() const { return wildcardOrderListing; }
    /// Every order id that the level can ask for.
    const OrderedSet<std::string>& OrderListing() const { return orderListing; }

    const std::vector<std::shared_ptr<AbstractLevelRule>>& Rules() const { return rules; }
    const std::vector<std::shared_ptr<ItemReward>>& FirstCompleteRewards() const { return firstCompleteRewards; }
    const LevelAdBonusData& SuccessAdBonus() const { return successAdBonus; }
    const std::string& FeaturedMealID() const { return featuredMealID; }
    bool IsFeaturedMealNew() const { return isFeaturedMealNew; }
    const std::vector<std::string>& PreLevelPowerups() const { return validBoosterIDs; }
    const std::vector<std::string>& InLevelPowerups() const { return validBoosterIDs; }
    const std::string& RecommendedBooster() const { return recommendedBooster; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    void ReadFlatKeys(const KeyedRecord& record);
    void BuildOrderListing();
    void ReadSheetVictory(const KeyedRecord& row);
    void ReadSheetLimit(const KeyedRecord& row);
    void ReadSheetRestriction(const KeyedRecord& row);

    int openSeats = 1;
    float thinkDelay = 0;
    float customerFillTime = 1;
    float levelPatienceScalar = 1;
    bool randomStart = false;
    bool randomSelect = false;
    bool randomSkins = false;
    std::vector<std::string> orderQueue;
    std::vector<std::string> wildcardOrderListing;
    OrderedSet<std::string> orderListing;
    std::vector<std::shared_ptr<AbstractLevelRule>> rules;
    std::vector<std::shared_ptr<ItemReward>> firstCompleteRewards;
    LevelAdBonusData successAdBonus = LevelAdBonusData::CreateDefaultAdData();
    std::string featuredMealID;
    bool isFeaturedMealNew = false;
    std::vector<std::string> validBoosterIDs;
    std::string recommendedBooster;
};
