/*
 * Checks the game's clock and its date arithmetic against a simulated time. Frames of a fixed
 * length drive the tick events, while stamps are compared with START_TIME, which is noon UTC. The
 * last test restarts the engine with a clock in another time zone, since the setup is read at the
 * start.
 */
#include "engine/core/time.h"
#include "progression/clock/time_manager.h"
#include "progression/progression_fixture.h"

using namespace testing;

namespace {

struct GameClock : Test, EngineFixture {};

TEST_F(GameClock, TheSecondTickCountsUnscaledTimeAndDropsWhatIsLeftOver) {
    const auto time = SceneObject::Create("Time")->AddComponent<TimeManager>();
    std::vector<int64_t> tickFrames;
    float scaled = 0;
    float unscaled = 0;
    time->OneSecondTick.Add(this, [&] { tickFrames.push_back(Time::FrameCount()); });
    time->UpdateTick.Add(this, [&](float seconds) { scaled += seconds; });
    time->UnscaledLateUpdate.Add(this, [&](float seconds) { unscaled += seconds; });
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 12; ++frame) engine->RunFrame(0.25f);
    // Five frames make 1.25 s. The 0.25 s too much is dropped, so the next tick takes five frames
    // again.
    EXPECT_THAT(tickFrames, ElementsAre(5, 10));
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 3);
}

TEST_F(GameClock, StampsAreMeasuredAgainstNowWhateverTheirSize) {
    EXPECT_EQ(TimeManager::TimeTillTimeStamp(START_TIME - 5), 0);
    EXPECT_EQ(TimeManager::TimeSinceTimeStamp(START_TIME + 5), -5);
    EXPECT_EQ(TimeManager::RemainingDuration(START_TIME + 5, 10), 15);
    EXPECT_FALSE(TimeManager::WithinDuration(START_TIME - 10, 10));
    // Adding 10 to this stamp would overflow, as would subtracting INT64_MIN below, where the
    // result stops at INT64_MAX.
    EXPECT_TRUE(TimeManager::WithinDuration(INT64_MAX, 10));
    EXPECT_EQ(TimeManager::TimeSinceTimeStamp(INT64_MIN), INT64_MAX);
}

TEST_F(GameClock, DatesConvertThroughTheDevicesZoneUnlessMarkedUtc) {
    using namespace DateUtils;
    StopEngine();
    setup.clock = std::make_shared<SimulatedClock>(START_TIME, 13 * HOUR);
    StartEngine();

    const auto utc = [](int year, int month, int day) {
        return DateTime::FromCalendar(year, month, day, DateTime::Kind::Utc);
    };
    // The fraction is cut towards zero: -1.5 becomes -1, not -2.
    EXPECT_EQ(ToUnixTime(utc(1970, 1, 1).AddSeconds(-1.5)), -1);
    // Signed 32-bit seconds run out on 19 January 2038, so the next day wraps below zero.
    EXPECT_LT(ToUnixTime32(utc(2038, 1, 20)), 0);
    // ToDateTime gives a date that is not marked UTC, so converting it back takes off the zone's
    // 13 hours.
    EXPECT_EQ(ToUnixTime(ToDateTime(DAY)), DAY - 13 * HOUR);
    EXPECT_EQ(GetSortableDateTimeString(utc(2024, 3, 5).AddSeconds(7 * HOUR + 489.9)), "2024-03-05T07:08:09");
    // Noon UTC is 01:00 on the next day in this zone, so local midnight was one hour ago.
    EXPECT_EQ(ToUnixTime(DateTime::Today()), START_TIME - HOUR);
    EXPECT_TRUE(DateFallsWithin(utc(2026, 6, 1), utc(2026, 5, 1)));
    EXPECT_FALSE(DateFallsWithin(utc(2026, 5, 1), utc(2026, 6, 1)));
}

} // namespace
