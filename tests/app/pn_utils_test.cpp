/*
 * Pins down the edges of the timer texts, the weighted pick and the power set with small tables of
 * inputs and expected results.
 */
#include "app/pn_utils.h"

#include <gmock/gmock.h>

#include <cmath>

TEST(PNUtils, TimersRoundUpAndChangeFormAtAnHourAndADay) {
    const std::pair<double, std::string> cases[] = {
        {-5, "00:00"},      {NAN, "00:00"},      {0.2, "00:01"},       {59.2, "01:00"},      {3599, "59:59"},
        {3600, "01:00:00"}, {86399, "23:59:59"}, {86400, "01d 00:00"}, {90061, "01d 01:01"}, {8640000, "100d 00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PNUtils::CreateTimerString(seconds), text);
    EXPECT_EQ(PNUtils::CreateTimerString(75, true), "00:01:15");
    EXPECT_EQ(PNUtils::SimpleTimerString(3599), "59m");
    EXPECT_EQ(PNUtils::SimpleTimerString(86400), "24h");
}

TEST(PNUtils, AWeightedPickSkipsWeightlessElementsEvenWhenTheRollOvershoots) {
    const float weights[] = {1, 0, 3, 0};
    // The running sums are 1, 1, 4 and 4. A roll of 1 still gives index 0, 1.01 passes over the
    // weightless index 1 to reach 2, and 4.000001, beyond the total, falls back to 2 and not to
    // the weightless last one.
    for (auto [roll, index] : {std::pair(0.0f, 0), {1.0f, 0}, {1.01f, 2}, {4.0f, 2}, {4.000001f, 2}}) {
        EXPECT_EQ(PNUtils::PickByWeight(weights, roll), index) << roll;
    }
    EXPECT_EQ(PNUtils::PickByWeight({}, 0), -1);
}

TEST(PNUtils, ThePowerSetPutsTheFirstElementsSubsetsFirst) {
    std::vector<std::string> subsets;
    for (const auto& subset : PNUtils::GetPowerSet(std::string("abc")))
        subsets.emplace_back(subset.begin(), subset.end());
    EXPECT_THAT(subsets, testing::ElementsAre("a", "ab", "abc", "ac", "b", "bc", "c"));
}
