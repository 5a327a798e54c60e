#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/customers/customer_state.h"
#include "engine/core/ordered.h"
#include "framework/serialization/serializable.h"

class AbstractRuleReport;
class KitchenController;

enum class LevelCompleteState { Incomplete, Won, Lost, Quit };

/// The result of one played level. The kitchen makes one on every way out of a level and hands it to the popups, the
/// map and the data manager; its JSON form is the body of the "level_end" analytics event.
class LevelReport : public Corvane::ISerializable {
public:
    using PatienceTier = CustomerPatienceState::PatienceTier;

    static constexpr const char* LEVELS_COMPLETED_METRIC = "LevelsCompleted";
    static constexpr const char* LEVELS_QUIT_METRIC = "LevelsQuit";
    static constexpr const char* LEVELS_LOST_METRIC = "LevelsLost";

    LevelReport() = default;
    explicit LevelReport(const KitchenController& kitchen) { GenerateLevelReport(kitchen); }

    /// Copies the kitchen's counts as they stand. Defined beside the kitchen.
    void GenerateLevelReport(const KitchenController& kitchen);

    const std::string& WorldID() const { return worldID; }
    const std::string& LevelID() const { return levelID; }
    LevelCompleteState CompleteState() const { return completeState; }
    bool IsReplayLevel() const { return isReplayLevel; }
    int64_t CustomersServed() const { return customersServed; }
    /// What happened at least once: "burn", "trash", "walkout".
    const OrderedSet<std::string>& LevelFlags() const { return levelFlags; }
    /// The coins earned, by source: "base" and "tip".
    const OrderedMap<std::string, int64_t>& LevelCurrencyGained() const { return levelCurrencyGained; }
    int64_t FeverModesOccurances() const { return feverModesOccurances; }
    const OrderedMap<std::string, int64_t>& IngredientsServed() const { return ingredientsServed; }
    int64_t PowerUpsUsed() const { return powerUpsUsed; }
    const std::vector<std::string>& EnabledPowerUps() const { return enabledPowerUps; }
    const std::vector<std::shared_ptr<AbstractRuleReport>>& RuleReports() const { return ruleReports; }
    bool DidUseVideoContinue() const { return didUseVideoContinue; }

    /// The tier that most customers were served in; a tie goes to the higher one.
    PatienceTier GetDominantPatienceTier() const;

    /// Leaves out the world id, the level flags and `didDoubleCash`.
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

    float totalTimeElapsed = 0;
    OrderedMap<PatienceTier, int> patienceTierCounts;
    /// Set by the success popup once the bonus video has been watched.
    bool didDoubleCash = false;

protected:
    std::string worldID;
    std::string levelID;
    LevelCompleteState completeState = LevelCompleteState::Incomplete;
    bool isReplayLevel = false;
    int64_t customersServed = 0;
    OrderedSet<std::string> levelFlags;
    OrderedMap<std::string, int64_t> levelCurrencyGained;
    int64_t feverModesOccurances = 0;
    OrderedMap<std::string, int64_t> ingredientsServed;
    int64_t powerUpsUsed = 0;
    std::vector<std::string> enabledPowerUps;
    std::vector<std::shared_ptr<AbstractRuleReport>> ruleReports;
    bool didUseVideoContinue = false;
};
