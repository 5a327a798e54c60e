/*
 * Checks how reminders are set, kept over a restart, shown and cancelled, by running
 * AndroidNotificationManager on the local notification service. Set goes through the manager, Pass
 * moves the clock and polls the service, and the service's OnDisplay event fills the list of shown
 * titles. The schedule and the player's choice live in files in the data folder, so calling Start
 * again tests what was kept. The last test needs no engine and computes fire times from a clock of
 * its own.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "platform/local/local_notifications.h"
#include "progression/data_manager.h"
#include "services/notifications/android_notification_manager.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;

namespace {

struct Reminders : testing::Test, EngineFixture {
    Reminders() { Start(); }

    // Also serves as a restart in the middle of a test. The list of shown titles is not cleared,
    // so it gathers over all runs.
    void Start() {
        StopEngine();
        StartEngine();
        Assets::SupplyText();
        Corvane::ServiceLocator::Bind(SceneObject::Create("Data")->AddComponent<DataManager>());
        Service().OnDisplay.Add(this, [this](const auto& notification) { shown.push_back(notification.title); });
        manager = SceneObject::Create("Notifications")->AddComponent<AndroidNotificationManager>();
        manager->Initialize();
    }

    // The cast is to a reference, so another kind of service throws std::bad_cast here instead of
    // giving null.
    static LocalNotifications& Service() { return dynamic_cast<LocalNotifications&>(*Platform::Get().notifications); }

    void Set(const std::string& id, const std::string& title, int64_t seconds, bool repeat = false) {
        manager->SetNotification(TimedNotificationData(id, title, "", "body", repeat, seconds));
    }

    // Polls directly and runs no frames, as frames would move the clock too and blur due times
    // that are tested to the second.
    void Pass(double seconds) {
        clock->Advance(seconds);
        Service().Poll();
    }

    Ref<NotificationManager> manager;
    std::vector<std::string> shown;
};

TEST_F(Reminders, AreSetReplacedAndCancelledByIdAndFallDueAfterARestart) {
    manager->EnableNotifications();
    Set("a", "replaced", 100);
    Set("a", "once", 200);
    Set("b", "cancelled", 100);
    Set("c", "repeating", 300, true);
    manager->CancelNotification("b");

    Start();
    EXPECT_TRUE(manager->NotificationsEnabled());
    // At 199 seconds the replaced "a" and the cancelled "b", both due at 100, would have shown.
    // The steps after it reach 200 for "once", then 300 and 600 for the repeating one.
    Pass(199);
    EXPECT_TRUE(shown.empty());
    for (const int seconds : {1, 100, 300}) Pass(seconds);
    EXPECT_THAT(shown, ElementsAre("once", "repeating", "repeating"));
    EXPECT_FALSE(manager->HasSetNotification("a"));

    // Switching off must last over the restart and also cancel the repeating "c", which would
    // otherwise still be set.
    manager->SetNotificationState(false);
    Start();
    EXPECT_FALSE(manager->NotificationsEnabled() || manager->HasSetNotification("c"));
}

TEST_F(Reminders, ThoseOfTheDefinitionsAreSetOnEnablingAndShowOnlyInTheBackground) {
    manager->EnableNotifications();
    // Enabling twice must not add a second handler, or each notification received would be handled
    // twice.
    manager->EnableNotifications();
    EXPECT_TRUE(manager->HasSetNotification("comeBackNotification"));
    EXPECT_EQ(Service().OnReceived.HandlerCount(), 1u);

    manager->RemoveNotification("comeBackNotification");
    EXPECT_TRUE(manager->HasSetNotification("comeBackNotification")) << "Dropping a definition cancels nothing.";
    EXPECT_FALSE(manager->GetNotificationData("comeBackNotification"));
    EXPECT_EQ(log.Count("Could not find notification with ID: comeBackNotification"), 1);

    Pass(6 * 3600);
    EXPECT_TRUE(shown.empty());
    // Up to here the same kind of polling showed nothing; being paused is what lets a due reminder
    // appear.
    engine->SetPaused(true);
    Pass(24 * 3600);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Reminders, DamagedFilesLeaveThemOff) {
    // The engine stops first, so that nothing it saves can replace the damaged files. The first is
    // cut off within a key; the second is valid JSON with a number where a record belongs.
    StopEngine();
    ASSERT_TRUE(Files::Write(dataFolder / "NotificationData.json", "{\"notificationsEn"));
    ASSERT_TRUE(Files::Write(dataFolder / "notification_schedule.json", "{\"scheduled\": [1]}"));
    Start();
    EXPECT_FALSE(manager->NotificationsEnabled());
    EXPECT_EQ(log.Count("damaged file"), 2);
}

TEST_F(Reminders, AChoiceThatCannotBeWrittenYetIsWrittenOnceItCan) {
    const std::string statePath = dataFolder / "NotificationData.json";
    // A folder in the place of the temporary file makes every write fail.
    ASSERT_TRUE(Files::CreateFolder(statePath + ".tmp"));
    manager->EnableNotifications();
    RunSeconds(1);
    EXPECT_FALSE(Files::Exists(statePath));
    // One complaint in thirty frames: a failed write must not fill the log frame by frame.
    EXPECT_EQ(log.Count("Cannot write"), 1);

    std::filesystem::remove(statePath + ".tmp");
    RunSeconds(6);
    Start();
    EXPECT_TRUE(manager->NotificationsEnabled());
}

TEST(ReminderTimes, AnHourOfTheDayIsTodayUntilItHasStruckLocally) {
    const ChronologicalNotificationData atEight("id", "", "", "", true, 20);
    constexpr int64_t EIGHT_PM_TWO_HOURS_EAST = 86400 + 18 * 3600;
    // 18:00 UTC is 20:00 at an offset of 7200 seconds. A minute before, the reminder is due today;
    // on the stroke itself it moves on by a full day.
    EXPECT_EQ(atEight.FireTime(SimulatedClock(EIGHT_PM_TWO_HOURS_EAST - 60, 7200)), EIGHT_PM_TWO_HOURS_EAST);
    EXPECT_EQ(atEight.FireTime(SimulatedClock(EIGHT_PM_TWO_HOURS_EAST, 7200)), EIGHT_PM_TWO_HOURS_EAST + 86400);
    EXPECT_EQ(AndroidNotificationManager::GetIntegerHashCode("abc"), -320589142);
}

} // namespace
