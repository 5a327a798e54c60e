#pragma once

#include "content/market/market_entity.h"

/// One cooking station of a world's kitchen. Recipes name its base id, which several appliances can share.
class ApplianceData : public MarketEntity {
public:
    enum class ApplianceType { RecipeAppliance, ReadyMadeAppliance };

    /// An empty record of the kind; null for a value outside the enum.
    static std::shared_ptr<ApplianceData> CreateApplianceData(ApplianceType kind);

    ApplianceData() : MarketEntity(true) {}

    ApplianceType Type() const { return type; }
    const std::string& BaseApplianceID() const { return baseApplianceID; }
    int ApplianceSlot() const { return applianceSlot; }
    const ResourceAddress& ApplianceView() const { return applianceView; }
    /// Added to the value of whatever it makes.
    int64_t ApplianceValueAdd() const { return applianceValueAdd; }

    int UpgradeLevelCount() const override { return static_cast<int>(applianceUpgradeData.size()); }
    std::shared_ptr<ApplianceLevelData> GetApplianceLevelData(int64_t level) const;
    std::shared_ptr<ApplianceLevelData> GetCurrentApplianceLevelData() const;
    /// Null at the last level.
    std::shared_ptr<ApplianceLevelData> GetNextApplianceLevelData() const;

    const std::string& MarketDisplayID() const override { return baseApplianceID; }
    std::string PurchaseDescription() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    std::shared_ptr<UpgradeLevelData> GetNextLevelData() const override { return GetNextApplianceLevelData(); }
    void ReadFlatKeys(const KeyedRecord& record);

    ApplianceType type = ApplianceType::RecipeAppliance;
    int applianceSlot = 0;
    std::string baseApplianceID;
    std::vector<std::shared_ptr<ApplianceLevelData>> applianceUpgradeData;
    ResourceAddress applianceView;
    int64_t applianceValueAdd = 0;
};

/// An appliance that makes one ingredient out of nothing, such as a coffee machine.
class ReadyMadeApplianceData : public ApplianceData {
public:
    const std::string& OutputIngredient() const { return outputIngredient; }
    /// In seconds. Only old worlds use it; the others take the time of the appliance's level.
    float CookTime() const { return cookTime; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    std::string outputIngredient;
    float cookTime = 0;
};
