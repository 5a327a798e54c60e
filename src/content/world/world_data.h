#pragma once

#include <cstdint>
#include <optional>

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"
#include "content/core/entity_map.h"
#include "content/world/kitchen_data.h"
#include "content/world/recipe_step.h"

class ApplianceData;
class CustomerSkinData;
class IngredientData;
class LevelData;
class LockData;
class NodeData;
class OrderData;
class RecipeData;

/// One world: its kitchen and everything cooked in it, its map path and its levels. The record never changes once it
/// is read, but the answers that depend on the player's progress do. The data manager owns the worlds.
class WorldData : public EntityData {
public:
    enum class WorldType { Standard, Event };

    /// How much of a world has been played.
    class WorldCompletionReport {
    public:
        WorldCompletionReport() = default;
        WorldCompletionReport(std::string worldID, int activeNodeCount, int totalNodeCount, int completedLevels,
                              int totalLevelCount);

        const std::string& WorldID() const { return worldID; }
        /// The nodes in which at least one level is complete.
        int ActiveNodeCount() const { return activeNodeActive; }
        int TotalNodeCount() const { return totalNodeCount; }
        int CompletedLevels() const { return completedLevels; }
        int TotalLevelCount() const { return totalLevelCount; }

    private:
        std::string worldID;
        int activeNodeActive = 0;
        int totalNodeCount = 0;
        int completedLevels = 0;
        int totalLevelCount = 0;
    };

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // Reading and writing: world_data.cpp and world_data_sheet.cpp.

    KeyedRecord Serialize() const override;
    /// Also grants the player each appliance and ingredient whose first level is free, so the player's record must
    /// exist. Throws for a repeated appliance id and for recipes that form a cycle.
    void Deserialize(const KeyedRecord& record) override;
    /// Takes the named tabs of a spreadsheet. Grants nothing.
    void DeserializeFromSheet(const KeyedRecord& tabs) override;

    int WorldIndex() const { return worldIndex; }
    WorldType TypeOfWorld() const { return typeOfWorld; }
    /// An old world takes its orders from the queue with its "+" and "*" tokens.
    bool IsOldWorld() const { return isOldWorld; }
    const KitchenData& WorldKitchen() const { return worldKitchen; }
    const std::string& MapBundleID() const { return mapBundleID; }
    const std::string& MapAsset() const { return mapAsset; }
    const std::string& MapBGM() const { return mapBGM; }
    const std::optional<ResourceAddress>& MapPreviewBanner() const { return mapPreviewBanner; }
    const std::optional<ResourceAddress>& WorldSelectTemplate() const { return worldSelectTemplate; }
    const std::optional<ResourceAddress>& WorldSelectSprite() const { return worldSelectSprite; }
    const std::optional<ResourceAddress>& WorldKitchenDoor() const { return worldKitchenDoor; }
    const std::optional<ResourceAddress>& WorldLoadingTruck() const { return worldLoadingTruck; }
    bool HasWorldLoadingTruck() const { return worldLoadingTruck.has_value(); }
    const List<NodeData>& WorldNodes() const { return worldNodes; }
    const List<LockData>& WorldLocks() const { return worldLocks; }

    // Look-ups: world_data_lookups.cpp. A miss gives null, and is logged as an error unless said otherwise.

    bool HasLevel(const std::string& levelID) const { return worldLevels.contains(levelID); }
    std::shared_ptr<LevelData> GetLevelByID(const std::string& levelID) const;
    std::shared_ptr<OrderData> GetOrderByID(const std::string& orderID) const;
    std::shared_ptr<RecipeData> GetRecipeByID(const std::string& recipeID) const;
    std::shared_ptr<CustomerSkinData> GetCustomerSkinDataByID(const std::string& skinID) const;
    std::shared_ptr<ApplianceData> GetApplianceByID(const std::string& applianceID) const;
    std::shared_ptr<IngredientData> GetIngredientByID(const std::string& ingredientID) const;
    std::shared_ptr<ApplianceData> GetFirstApplianceInGroup(const std::string& baseApplianceID) const;
    /// A miss is not logged.
    std::shared_ptr<RecipeData> GetRecipeByFinalIngredientID(const std::string& ingredientID) const;
    /// A miss is not logged.
    std::shared_ptr<LockData> GetLockByID(const std::string& lockID) const;

    std::vector<std::string> GetLevelIDs() const;
    List<RecipeData> GetRecipes() const;
    List<ApplianceData> GetAllApplianceData() const;
    List<ApplianceData> GetMarketAppliances() const;
    /// Every appliance of that base id, owned or not.
    List<ApplianceData> GetUnlockedAppliancesWithBase(const std::string& baseApplianceID) const;
    List<IngredientData> GetAllIngredientData() const;
    List<IngredientData> GetMarketIngredients() const;
    List<IngredientData> GetAllRawIngredientData() const { return GetMarketIngredients(); }
    List<LockData> GetLocksWithReplayLevels() const;
    bool HasReplayLevels() const { return !GetLocksWithReplayLevels().empty(); }
    /// Compares the levels' places in the world's level list.
    int CompareLevelID(const std::string& a, const std::string& b) const;

    // Cooking: world_data_recipes.cpp.

    /// The distinct dishes that the level's orders ask for.
    std::vector<std::string> GetRequestIngredientsForLevel(const std::string& levelID) const;
    /// Whether it comes from stock, with neither a recipe nor a ready-made appliance to make it.
    bool IsBasicIngredient(const std::string& ingredientID) const;
    /// The steps that make an ingredient, each after those that make its inputs. None for a basic ingredient.
    std::vector<RecipeStep> CreateRecipeInstructions(const std::string& ingredientID) const;
    /// The same steps as text, one to a line.
    std::string GetRecipeInstructions(const std::string& ingredientID) const;

    // The player's progress: world_data_progress.cpp.

    std::vector<std::string> GetUnlockedCharacterSkins() const;
    List<IngredientData> GetRecommendedIngredients(int64_t count) const;
    List<ApplianceData> GetRecommendedAppliances(int64_t count) const;
    int GetTotalUpgradableAppliancesCount() const { return static_cast<int>(worldAppliances.size()); }
    int GetTotalUpgradableIngredientsCount() const { return static_cast<int>(GetMarketIngredients().size()); }
    int GetTotalUpgradableCount() const;
    /// The number of items less the sum of the player's levels of them; can be negative.
    int GetAvaliableApplianceUgrades() const;
    int GetAvaliableIngredientUpgrades() const;
    int64_t GetCollectedKeyCount() const;
    int64_t GetRemainingKeyCount() const;
    bool HasAvaliableKeys() const { return GetRemainingKeyCount() > 0; }
    int LockedGateCount() const;
    /// Whether the first level of the last node is complete.
    bool IsWorldBeaten() const;
    /// Whether every level of every node is complete.
    bool IsWorldFinished() const;
    bool IsLastWorld() const;
    /// Whether the level is the next one to play in a node that has been reached.
    bool IsLevelAvaliable(const std::string& levelID) const;
    WorldCompletionReport GetCompletionReport() const;

private:
    void ReadFlatKeys(const KeyedRecord& record);
    static std::shared_ptr<ApplianceData> NewApplianceFor(const KeyedRecord& record);
    void ReadAppliances(const KeyedRecord& record);
    void ReadSheetAddresses(const KeyedRecord& row);
    void DeriveData();
    void IndexAppliances();
    void IndexRecipes();
    void RejectRecipeCycles() const;
    void CountKeys();
    void GrantFreeItems() const;

    int worldIndex = 0;
    WorldType typeOfWorld = WorldType::Standard;
    bool isOldWorld = false;
    std::string mapBundleID;
    std::string mapAsset;
    std::string mapBGM;
    KitchenData worldKitchen;
    std::optional<ResourceAddress> mapPreviewBanner;
    std::optional<ResourceAddress> worldSelectTemplate;
    std::optional<ResourceAddress> worldSelectSprite;
    std::optional<ResourceAddress> worldKitchenDoor;
    std::optional<ResourceAddress> worldLoadingTruck;

    List<LevelData> sortedLevels;
    EntityMap<ApplianceData> worldAppliances;
    EntityMap<IngredientData> worldIngredients;
    EntityMap<RecipeData> worldRecipes;
    EntityMap<OrderData> worldOrders;
    EntityMap<CustomerSkinData> customerSkins;
    List<NodeData> worldNodes;
    List<LockData> worldLocks;

    EntityMap<LevelData> worldLevels;
    OrderedMap<std::string, List<ApplianceData>> applianceDataByGroup;
    OrderedMap<std::string, std::string> readyMadeGroupByOutput;
    EntityMap<RecipeData> worldRecipesByOutputIngredient;
    int totalKeyCount = 0;
};
