#pragma once

#include "engine/core/ordered.h"

#include <memory>
#include <string>

class ApplianceData;
class IngredientData;
class LevelData;
class RecipeData;
class Sprite;
class SpriteResource;
class WorldData;

/// What one level needs of its world, found by following its orders down through their recipes. The kitchen scene
/// builds one when it enters a level, and a retry uses it again.
class KitchenSetupData {
public:
    template <class Record>
    using Set = OrderedSet<std::shared_ptr<Record>>;

    /// The kitchen's pictures are only there with `isGameplay`. Throws when the world has no such level.
    KitchenSetupData(std::shared_ptr<WorldData> world, const std::string& levelID, bool isReplayLevel, bool isGameplay);

    const std::shared_ptr<WorldData>& World() const { return world; }
    const std::shared_ptr<LevelData>& Level() const { return level; }
    bool IsReplayLevel() const { return isReplayLevel; }

    /// Everything the level can use or produce, burnt food included.
    const Set<IngredientData>& AllIngredients() const { return allIngredients; }
    /// What no appliance makes, and so comes from the shelf or the fridge.
    const Set<IngredientData>& StockIngredients() const { return stockIngredients; }
    const Set<RecipeData>& RequiredRecipes() const { return requiredRecipes; }
    /// Whether or not the player owns them.
    const Set<ApplianceData>& RequiredAppliances() const { return requiredAppliances; }

    /// The bundle with the world's kitchen pictures and their arrangement.
    std::string KitchenBundleID() const;
    std::shared_ptr<const Sprite> OutsideSprite() const;
    std::shared_ptr<const Sprite> BackgroundSprite() const;
    std::shared_ptr<const Sprite> ForegroundSprite() const;

    std::string ToString() const;

private:
    void BuildIngredientTree(const std::string& ingredientID);
    void RequireApplianceGroup(const std::string& baseApplianceID);

    std::shared_ptr<WorldData> world;
    std::shared_ptr<LevelData> level;
    bool isReplayLevel;
    Set<IngredientData> allIngredients;
    Set<IngredientData> stockIngredients;
    Set<RecipeData> requiredRecipes;
    Set<ApplianceData> requiredAppliances;
    std::shared_ptr<SpriteResource> outsideSprite;
    std::shared_ptr<SpriteResource> backgroundSprite;
    std::shared_ptr<SpriteResource> foregroundSprite;
};
