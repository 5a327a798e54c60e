#pragma once

#include "content/core/entity_data.h"
#include "progression/converters/converter_level.h"

/// A machine that turns time, items or currency into more of them, by a recipe that depends on its upgrade level.
/// The lives refill, the candy machine and market deliveries are all converters. It keeps no progress of its own:
/// that lies in the counts and time stamps of the player's record, so setting it up again resumes it.
class Converter : public EntityData, public Tracked, public std::enable_shared_from_this<Converter> {
public:
    /// When the time input starts again from now.
    enum class StoppingCondition {
        None,
        /// When there is room for the output again, so that no time is banked while it is full.
        Full,
        /// After every conversion, so that one at most is ever waiting.
        Convertable,
    };

    using LevelList = std::vector<std::shared_ptr<ConverterLevel>>;

    Converter() = default;
    /// There must be at least one level.
    Converter(std::string id, std::string upgradeID, StoppingCondition stoppingCondition, bool isAutomated,
              LevelList converterLevels);

    void Setup(PlayerData& player, ITimeProvider& timeProvider);
    /// Also drops every handler of the converter's events.
    void CleanUp();

    /// The player's count of the upgrade item.
    int64_t GetCurrentLevel() const;
    /// A level outside the list gives the nearest one.
    const std::shared_ptr<ConverterLevel>& GetConverterLevel(int64_t level) const;
    const std::shared_ptr<ConverterLevel>& GetCurrentConverterLevel() const;
    bool HasReachedMaxLevel() const;
    int64_t GetRemainingUpgradeLevels() const;

    bool CanConsume() const { return GetCurrentConverterLevel()->CanConsume(); }
    bool CanProduce() const { return GetCurrentConverterLevel()->CanProduce(); }
    bool CanConvert() const { return GetCurrentConverterLevel()->CanConvert(); }
    int64_t GetPossibleConsumesCount() const;
    int64_t GetPossibleProductionsCount() const;
    int64_t GetPossibleConversionsCount() const;

    /// Does not check that so many are possible.
    void Convert(int64_t numberOfConversions);
    /// Converts as often as is possible right now.
    void TryConverting();

    /// The current level's first term of that kind, or null.
    template <class T>
    std::shared_ptr<T> GetInputConversion() const {
        return GetCurrentConverterLevel()->GetInputConversion<T>();
    }
    template <class T>
    std::shared_ptr<T> GetOutputConversion() const {
        return GetCurrentConverterLevel()->GetOutputConversion<T>();
    }

    KeyedRecord Serialize() const override;
    /// Throws JsonError for a converter without levels.
    void Deserialize(const KeyedRecord& record) override;

    /// These three are raised in every frame when the recipe has a time term, whether or not the answer has changed.
    Event<bool> OnCanConsumeEvent;
    Event<bool> OnCanProduceEvent;
    Event<bool> OnCanConvertEvent;
    Event<const std::shared_ptr<Converter>&> OnConvertEvent;

private:
    void Follow(ConverterLevel& level);
    void StopFollowing(ConverterLevel& level);
    int64_t Reported(int64_t count) const;
    void RestartTimeInput();
    void FinishConversion();

    void HandleCanConsumeEvent(bool isConsumingPossible);
    void HandleCanProduceEvent(bool isProducingPossible);
    void HandleCanConvertEvent(bool isConvertingPossible);
    void HandleAutomaticConversionAttempt();
    void HandleUpgradeIDChanged(int64_t newItemStock, int64_t oldItemStock);

    std::string upgradeID;
    bool isAutomated = false;
    StoppingCondition stoppingCondition = StoppingCondition::None;
    LevelList converterLevels;

    Ref<PlayerData> playerData;
    ITimeProvider* iTime = nullptr;
    bool previousCanProduce = false;
};
