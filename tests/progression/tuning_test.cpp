/*
 * Feeds eleven numeric settings through their remote keys and checks which texts the getters
 * accept. The values read before anything remote is set are the expected fallback. Then each text
 * goes to all the keys at once, and a restart comes before the reads so that the game starts with
 * it.
 */
#include "progression/progression_fixture.h"

namespace {

using Tuning = ProgressionFixture;

TEST_F(Tuning, ARemotePriceCountTimeOrScalarBelowZeroGivesTheStaticValueAndIsLoggedOnce) {
    struct Getter {
        const char* key;
        double (*read)();
    };
    const Getter getters[] = {
        {"quickContinueCost", [] { return double(Data().QuickContinueCost()); }},
        {"candyTimerReductionCost", [] { return double(Data().CandyTimerReductionCost()); }},
        {"candyAdWatchTimerReduction", [] { return double(Data().CandyAdWatchTimerReduction()); }},
        {"allTaskRewardCount", [] { return double(Data().AllTaskCompleteRewardCount()); }},
        {"watch&EarnMaxUse", [] { return double(Data().MaxWatchAndEarn()); }},
        {"watch&EarnCooldown", [] { return double(Data().WatchAndEarnRefreshTime()); }},
        {"hardToSoftConversion", [] { return double(Data().HardToSoftConversion()); }},
        {"defaultMarketTimerSpeedUpTime", [] { return double(Data().DefaultMarketTimerSpeedUpTime()); }},
        {"marketItemDeliveryTimeMultiplier", [] { return double(Data().MarketItemDeliveryTimeScalar()); }},
        {"tipRewardScalar", [] { return double(Data().TipRewardScalar()); }},
        {"customerPatienceScalar", [] { return double(Data().CustomerPatienceScalar()); }},
    };
    StartServices();
    std::vector<double> staticValues;
    // Must run before the first SetRemoteValue, or the values kept here would already be remote
    // ones.
    for (const Getter& getter : getters) staticValues.push_back(getter.read());

    for (const auto& [text, below] :
         {std::pair("-5", true), std::pair("-2147483648", true), std::pair("0", false), std::pair("7", false)}) {
        SCOPED_TRACE(text);
        for (const Getter& getter : getters) SetRemoteValue(getter.key, text);
        Restart();
        for (size_t i = 0; i < std::size(getters); ++i) {
            SCOPED_TRACE(getters[i].key);
            // "-5" and "-2147483648" give the static value, while "0" and "7" come back as 0 and
            // 7, so zero is a legal setting.
            const double expected = below ? staticValues[i] : std::stod(text);
            EXPECT_EQ(getters[i].read(), expected);
            EXPECT_EQ(getters[i].read(), expected);
            // Counted after two reads, so a getter that logged at each read would give 2 here.
            EXPECT_EQ(log.Count(Format("\"{0}\" of {1} is below 0", text, getters[i].key)), below ? 1 : 0);
        }
    }
}

} // namespace
