/*
 * Books the end of a level. ReportLevelCompletion branches on the outcome: a win is marked, paid
 * and counted, and its totals join the analytics event, while a defeat only moves metrics. The
 * rewards are paid before the counting because the metrics and the event both use the totals in
 * Winnings. Achievements and the save come last, once all of this is done.
 */
#include "progression/data_manager.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/level_report.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "engine/core/saturating.h"
#include "progression/player/player_data.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/token_reward.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

namespace {

/// Something that can go wrong in a level, and the metrics of levels with and without it.
struct Mishap {
    // Looked up among the flags of the level report.
    const char* levelFlag;
    const char* withMetric;
    const char* withoutMetric;
};

constexpr Mishap MISHAPS[] = {
    {"burn", "LevelsCompletedWithBurning", "LevelsCompletedWithoutBurning"},
    {"trash", "LevelsCompletedWithDiscarding", "LevelsCompletedWithoutDiscarding"},
    {"walkout", "LevelsCompletedWithWalkout", "LevelsCompletedWithoutWalkout"},
};

// Running totals of what a win pays, used for the metrics and the analytics event. Counting a
// reward here does not give it to the player.
struct Winnings {
    int64_t cash = 0;
    int64_t gems = 0;
    int64_t keys = 0;

    /// The contents of a mystery reward are not counted.
    void Count(const ItemReward& reward) {
        const int64_t amount = reward.GetRewardCountValue();
        // Tokens are sorted out first, and of these only keys count. Other currencies and other
        // kinds of reward leave the totals alone.
        if (const auto* token = dynamic_cast<const TokenReward*>(&reward)) {
            if (token->RewardTokenType() == TokenType::Key) keys += amount;
        } else if (reward.RewardType() == CurrencyReward::CURRENCY_REWARD_TYPE) {
            if (reward.GetRewardID() == PNConstants::SOFT_CURRENCY_ID) cash += amount;
            if (reward.GetRewardID() == PNConstants::HARD_CURRENCY_ID) gems += amount;
        }
    }
};

// Pays out and tallies side by side, so that the returned totals match what was given.
Winnings PayForWin(DataManager& data, const LevelReport& report, const LevelData& level) {
    Winnings winnings;
    for (const auto& reward : level.FirstCompleteRewards()) {
        reward->ApplyReward(false);
        winnings.Count(*reward);
    }
    // Does both steps in one place, so no cash is paid without being tallied.
    const auto payCash = [&](int64_t amount) {
        data.AddCurrency(PNConstants::SOFT_CURRENCY_ID, amount);
        winnings.cash = SaturatingAdd(winnings.cash, amount);
    };
    // Has to come before the bonus, which is worked out from all the cash so far. With 50 from the
    // rewards and 100 from the level, the bonus is based on 150 and paid on top.
    payCash(PNUtils::ConsolidateSoftCurrencyRewards(report.LevelCurrencyGained()));
    // The same sum that the success popup showed.
    if (report.didDoubleCash) payCash(level.SuccessAdBonus().CalculateBonus(winnings.cash));
    return winnings;
}

void CountWin(DataManager& data, const LevelReport& report, const Winnings& winnings) {
    data.AdvanceMetric(Format("CurrencyEarnedIn_{0}", report.WorldID()), winnings.cash);
    data.AdvanceMetric(LevelReport::LEVELS_COMPLETED_METRIC);
    // Without this check a win with no keys would still raise an update of the metric.
    if (winnings.keys > 0) data.AdvanceMetric(PNConstants::KEY_COLLECTION_METRIC, winnings.keys);
    // The lookup with at() would throw if the level brought no tips.
    if (const auto& earned = report.LevelCurrencyGained(); earned.contains("tip")) {
        data.AdvanceMetric("TipsEarned", earned.at("tip"));
    }
    data.AdvanceMetric(PowerUpData::POWER_UP_USED_METRIC, report.PowerUpsUsed());
    data.AdvanceMetric("FeverMode", report.FeverModesOccurances());
    data.AdvanceMetric("CustomerServed", report.CustomersServed());
    for (const auto& [ingredientID, count] : report.IngredientsServed()) {
        data.AdvanceMetric(Format("{0}_IngredientServed", ingredientID), count);
    }
    data.AdvanceMetric("LevelsCompletedWithoutHeart");
    // A win moves one metric of each pair. With only "burn" flagged, that is with burning, without
    // discarding and without walkout.
    for (const Mishap& mishap : MISHAPS) {
        data.AdvanceMetric(report.LevelFlags().contains(mishap.levelFlag) ? mishap.withMetric : mishap.withoutMetric);
    }
}

/// A level that was not won breaks every streak of clean levels.
void CountDefeat(DataManager& data, const char* metric) {
    data.AdvanceMetric(metric);
    // The flags of the report are not asked here, so these metrics grow with each defeat as well
    // as with flagged wins.
    for (const Mishap& mishap : MISHAPS) data.AdvanceMetric(mishap.withMetric);
}

/// Returns what a win adds to the analytics event.
KeyedRecord BookWin(DataManager& data, const LevelReport& report) {
    data.SetLevelState(report.LevelID(), LevelCompleteState::Won);
    const auto world = data.CurrentWorld();
    // The level is null if there is no current world or the world does not know the ID. A default
    // LevelData then takes its place, and the cash earned in the level is still paid.
    const auto level = world ? world->GetLevelByID(report.LevelID()) : nullptr;
    const Winnings winnings = PayForWin(data, report, level ? *level : LevelData());
    CountWin(data, report, winnings);
    return {{"reward_cash", winnings.cash},
            {"reward_gems", winnings.gems},
            {"reward_key", winnings.keys},
            {"world", world ? world->ID() : report.WorldID()},
            {"video_watched_for_additional_reward", report.didDoubleCash}};
}

} // namespace

bool DataManager::IsLevelComplete(const std::string& levelID) const {
    return playerData->completedLevels.contains(levelID);
}

// The report is serialized first, and a win then adds its own fields. An incomplete level books
// nothing, but its event is still sent and the data saved.
void DataManager::ReportLevelCompletion(const LevelReport& report) {
    KeyedRecord parameters = report.Serialize();
    switch (report.CompleteState()) {
        case LevelCompleteState::Won: parameters.SetAll(BookWin(*this, report)); break;
        case LevelCompleteState::Lost: CountDefeat(*this, LevelReport::LEVELS_LOST_METRIC); break;
        case LevelCompleteState::Quit: CountDefeat(*this, LevelReport::LEVELS_QUIT_METRIC); break;
        case LevelCompleteState::Incomplete: break;
    }
    // The parameters are moved away here and must not be used afterwards.
    ServiceLocator::Get<PNAnalyticsManager>()->RegisterEvent(PNAnalyticsManager::LEVEL_END_EVENT,
                                                             std::move(parameters));
    // Runs after the booking, so that it works with the new metrics.
    PushAchievementProgress();
    Save();
}

// Any state but a win takes the level off the completed list. ReportLevelCompletion calls this for
// wins only, so losing a replay does not undo an earlier win. Saving is left to the caller.
void DataManager::SetLevelState(const std::string& levelID, LevelCompleteState state) {
    if (state == LevelCompleteState::Won) {
        playerData->completedLevels.insert(levelID);
    } else {
        playerData->completedLevels.erase(levelID);
    }
}
