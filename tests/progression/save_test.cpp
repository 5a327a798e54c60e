/*
 * Checks that progress survives being written, read, damaged and carried over from older forms.
 * Most tests start the services, change the player's data or the file itself, start or load again,
 * and compare what comes back. Three files matter beside the save: the backup ending in ".bak",
 * the temporary file ending in ".tmp", and the ".damaged-" copies of what could not be loaded. The
 * SaveMigration tests at the end need no services and call the conversion steps directly on
 * records and players.
 */
#include <filesystem>

#include "app/language/language_manager.h"
#include "app/popups/generic_popup.h"
#include "content/market/appliance_data.h"
#include "content/world/world_data.h"
#include "engine/core/files.h"
#include "engine/text/text.h"
#include "progression/clock/time_manager.h"
#include "progression/goals/task_instance.h"
#include "progression/player/player_data.h"
#include "progression/progression_fixture.h"
#include "progression/rewards/item_reward.h"
#include "progression/save/save_migrations.h"

using namespace Corvane;
using namespace testing;

namespace {

struct Saving : ProgressionFixture {
    // Empties the folder of damaged copies after reading them, so that in a loop each call returns
    // only what has been set aside since the last one.
    std::vector<std::string> TakeDamagedFiles() const {
        std::vector<std::string> contents = DamagedFiles();
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (file.string().find(".damaged-") != std::string::npos) std::filesystem::remove(file);
        }
        return contents;
    }

    /// A save with something in every key, and a backup of it.
    void PlayAWhile() {
        StartServices();
        LoadWorld("one");
        // A new game starts with 300, so 777 later tells restored progress from a fresh start.
        Data().SetCurrency(SOFT, 777);
        CompleteLevels({"one_1"});
        Data().AddMarketItemConverter(*Data().CurrentWorld()->GetApplianceByID("one_pan"));
        Restart();
    }

    /// The texts of the message that waits for the player on the map, which is then dismissed.
    std::string Notice() {
        LoadWorld("one");
        const auto popup = SettledPopup<GenericPopup>();
        // Without a popup the result is empty, which is how the tests check that nothing is being
        // told.
        if (!popup) return {};
        std::string texts;
        for (const auto& text : popup->Object().GetComponentsInChildren<Text>()) texts += text->GetText() + "\n";
        // The popup is closed and given a second to go, so that a later call in the same test does
        // not find it again.
        popup->HandlePositiveButton();
        RunSeconds(1);
        return texts;
    }

    /// Reads the file again without a restart, which is much quicker.
    void Reload(const std::string& saveText) {
        ASSERT_TRUE(Files::Write(SavePath(), saveText));
        Data().Load();
        // Changes are written at the end of a frame, so what loading changed reaches the file only
        // here.
        RunFrames();
    }
};

/// Every copy of the value in which one thing that `replaces` picks, at any depth, is replaced. Of a list, only the
/// first element is looked into.
template <class Picker>
std::vector<JsonValue> EachWithOneReplaced(const JsonValue& value, const JsonValue& replacement, Picker replaces) {
    // With numbers picked and "x" put in, {"a": 1, "b": [2, 3]} gives two variants: {"a": "x",
    // "b": [2, 3]} and {"a": 1, "b": ["x", 3]}. Each differs from the original in one place, so a
    // failure points at a single value, and the number of variants grows with the number of places
    // and not with their combinations.
    std::vector<JsonValue> variants;
    // The value as a whole can be picked too, so one variant may be nothing but the replacement.
    if (replaces(value)) variants.push_back(replacement);
    if (value.IsRecord()) {
        for (const auto& [key, member] : value.AsRecord()) {
            for (const JsonValue& variant : EachWithOneReplaced(member, replacement, replaces)) {
                // A new copy for every variant, or the changes would pile up in one record.
                KeyedRecord copy = value.AsRecord();
                copy.Set(key, variant);
                variants.emplace_back(copy);
            }
        }
    } else if (value.IsList() && !value.AsList().empty()) {
        for (const JsonValue& variant : EachWithOneReplaced(value.AsList().front(), replacement, replaces)) {
            JsonList copy = value.AsList();
            copy.front() = variant;
            variants.emplace_back(copy);
        }
    }
    return variants;
}

TEST_F(Saving, ANewPlayerIsMadeOnceAndComesBackUnchanged) {
    StartServices();
    EXPECT_EQ(Balance(SOFT), 300);
    EXPECT_EQ(Count("lives"), 5);
    EXPECT_EQ(Count("two_pan"), 1) << "The free items of every world";
    EXPECT_EQ(Data().GetTimeStamp("starter"), START_TIME);
    KeyedRecord first = ReadSave().RecordAt("playerData");

    // An hour would be time for two new lives at 1800 seconds each, but the player already has the
    // limit of 5, so the save must not change.
    Restart(HOUR);
    KeyedRecord second = ReadSave().RecordAt("playerData");
    // Loading marks all that is owned as new, and the starting lives had no mark yet.
    auto flags = first.Get<std::vector<std::string>>("playerFlags");
    flags.emplace_back("lives_New");
    first.Set("playerFlags", flags);
    EXPECT_EQ(Json::WritePretty(second), Json::WritePretty(first));
    EXPECT_THAT(AnalyticsEvents("install"), SizeIs(1));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Saving, ScrambledAndPlainFilesLoadInEitherModeWithTheirNonAsciiText) {
    const std::string flag = "crème brûlée 天ぷら 🍳";
    StartServices();
    Data().SetPlayerFlag(flag);
    // The largest value would be altered by a detour through a signed integer or a floating-point
    // number.
    Data().SetMetric("huge", UINT64_MAX);
    Data().SetMusicMuted(true);
    Data().SetLanguage(ServiceLocator::Get<LanguageManager>()->GetLanguageByEntityID("fr-FR"));
    // Each restart reads the file the last one left, so the second round reads a scrambled file in
    // plain mode and the third a plain file in scrambled mode.
    for (const bool plain : {false, true, false}) {
        setup.plainFiles = plain;
        Restart();
        EXPECT_TRUE(Data().HasPlayerFlag(flag));
        EXPECT_EQ(Data().GetMetric("huge"), UINT64_MAX);
        EXPECT_TRUE(Data().MusicMuted());
        EXPECT_EQ(ServiceLocator::Get<LanguageManager>()->GetCurrentLanguage()->ID(), "fr-FR");
        // Plain JSON begins with a brace, so the first character shows the form.
        EXPECT_EQ(Files::Read(SavePath())->starts_with('{'), plain);
    }
}

TEST_F(Saving, ChangesAreWrittenAtTheEndOfTheFrameOrAtAPause) {
    const auto savedCoins = [&] {
        return ReadSave().RecordAt("playerData").RecordAt("currencyInventory").Get<int>(SOFT);
    };
    StartServices();
    Data().AddCurrency(SOFT, 1);
    // Still the old amount, as the frame in which the coin was added has not ended.
    EXPECT_EQ(savedCoins(), 300);
    RunFrames();
    EXPECT_EQ(savedCoins(), 301);

    Data().AddCurrency(SOFT, 1);
    // No frame runs between this pause and the check, so the pause itself has to write.
    engine->SetPaused(true);
    EXPECT_EQ(savedCoins(), 302);
    // With the file removed, any further write would show by bringing it back.
    ASSERT_TRUE(Files::Remove(SavePath()));
    engine->SetPaused(false);
    RunSeconds(2);
    EXPECT_FALSE(Files::Exists(SavePath())) << "Nothing has changed since the pause.";
}

TEST_F(Saving, APauseBeforeStartUpWritesNothing) {
    // The component exists but no player has been loaded into it. A write at this point would put
    // an empty player where the real save belongs.
    SceneObject::Create("Data")->AddComponent<DataManager>();
    RunFrames();
    engine->SetPaused(true);
    EXPECT_FALSE(Files::Exists(SavePath()));
}

TEST_F(Saving, ADamagedSaveIsKeptAndItsBackupTakesOver) {
    PlayAWhile();
    WriteSave("{ oops");
    StartServices();
    EXPECT_EQ(Balance(SOFT), 777);
    EXPECT_THAT(Notice(), HasSubstr("Progress restored"));
    // The copy is named after the time of the start that found the damage.
    EXPECT_EQ(Files::Read(Format("{0}.damaged-{1}", SavePath(), START_TIME)), "{ oops");

    // The first start has to leave a sound save behind, or the message would come again here.
    Restart();
    EXPECT_EQ(Balance(SOFT), 777);
    EXPECT_EQ(Notice(), "");
}

TEST_F(Saving, WithTheBackupDamagedTooANewGameBeginsAndBothAreKept) {
    PlayAWhile();
    // This is valid JSON but holds only a version, and it must be set aside like text that cannot
    // be parsed.
    WriteSave(R"({"saveVersion": "2.0.0"})");
    ASSERT_TRUE(Files::Write(SavePath() + ".bak", "rubbish"));
    // Has to be set before the start, because no readable save is left to say which language the
    // player chose.
    setup.language = "de";
    StartServices();
    EXPECT_EQ(Balance(SOFT), 300);
    EXPECT_THAT(Notice(), HasSubstr("Spielstand beschädigt")) << "In the device's language";
    EXPECT_THAT(DamagedFiles(), UnorderedElementsAre(R"({"saveVersion": "2.0.0"})", "rubbish"));
}

TEST_F(Saving, ASaveCutShortAnywhereIsKeptAndRestored) {
    PlayAWhile();
    for (const bool plain : {false, true}) {
        setup.plainFiles = plain;
        Restart();
        const std::string whole = Files::Read(SavePath()).value();
        ASSERT_EQ(whole.starts_with('{'), plain);
        // Every length near either end, and in between a step that falls at each place within a character.
        for (size_t length = 0; length < whole.size(); length += length < 4 || length + 100 > whole.size() ? 1 : 97) {
            // In a file of 1000 characters the lengths are 0 to 4, then 101, 198 and so on up to
            // 974, then each one up to 999. As 97 is one more than a multiple of 2, 3 and 4, the
            // cuts move on by one within groups of those sizes. Length 0 is the empty file, which
            // counts as damaged too.
            const std::string piece = whole.substr(0, length);
            Reload(piece);
            // The 777 can only come from the backup, so no reload may spoil the backup for the
            // next length.
            ASSERT_EQ(Balance(SOFT), 777) << length;
            ASSERT_THAT(TakeDamagedFiles(), ElementsAre(piece)) << length;
        }
    }
}

TEST_F(Saving, ASaveWithAnyValueOfTheWrongKindOrAtTheEndsOfItsRangeLoadsOrIsKept) {
    PlayAWhile();
    const KeyedRecord save = ReadSave();
    std::vector<JsonValue> variants;
    for (const JsonValue& wrong : {JsonValue(), JsonValue("x"), JsonValue(-1.5), JsonValue(JsonList{7})}) {
        // Values that already have the kind of the replacement are passed over, so what is put in
        // is of the wrong kind for its place.
        std::ranges::move(
            EachWithOneReplaced(save, wrong, [&](const auto& v) { return v.GetKind() != wrong.GetKind(); }),
            std::back_inserter(variants));
    }
    for (const JsonValue& extreme : {JsonValue(INT64_MIN), JsonValue(INT64_MAX)}) {
        // Here the kind stays right and only the size is extreme, which tests the arithmetic on
        // loaded numbers.
        std::ranges::move(EachWithOneReplaced(save, extreme, [](const auto& v) { return v.IsNumber(); }),
                          std::back_inserter(variants));
    }
    for (const JsonValue& variant : variants) {
        const std::string text = Json::Write(variant);
        Reload(text);
        // There are two good outcomes: the text was accepted and is now the backup, or it was
        // refused and a copy was set aside. A text found in neither place would be lost progress.
        // The copies pile up over the loop, so the check asks only that this one is among them.
        if (Files::Read(SavePath() + ".bak") != text) ASSERT_THAT(DamagedFiles(), Contains(text));
        ASSERT_EQ(engine->FailureCount(), 0) << text;
    }
}

TEST_F(Saving, AFailedWriteKeepsTheOldFileIsTriedAgainAndIsToldOnce) {
    StartServices();
    const auto before = Files::Read(SavePath());
    // A folder in the place of the temporary file makes every write fail.
    ASSERT_TRUE(Files::CreateFolder(SavePath() + ".tmp"));
    Data().SetCurrency(SOFT, 777);
    EXPECT_THAT(Notice(), HasSubstr("Unable to save"));
    // Time for several more attempts, which must go on without a second message.
    RunSeconds(10);
    EXPECT_EQ(Notice(), "");
    EXPECT_GT(log.Count("Cannot write the save"), 1);
    // Unchanged, because a write goes to the temporary file first and never gets as far as the
    // save.
    EXPECT_EQ(Files::Read(SavePath()), before);

    std::filesystem::remove(SavePath() + ".tmp");
    // Nothing is changed again in the meantime: the amount set earlier has to be remembered and
    // written by the next attempt.
    RunSeconds(6);
    EXPECT_EQ(ReadSave().RecordAt("playerData").RecordAt("currencyInventory").Get<int>(SOFT), 777);
}

TEST_F(Saving, AReloadLeavesNothingOfTheOldSessionRunning) {
    PlayAWhile();
    LoadWorld("two");
    const auto& tick = ServiceLocator::Get<TimeManager>()->UpdateTick;
    // Loading again must unhook as many handlers as it adds. Otherwise each reload would leave one
    // more set running on every tick.
    const size_t handlers = tick.HandlerCount();
    // Holding the old task keeps it alive past the reload, so it could still react if it had
    // stayed connected to its metric.
    const auto oldTask = Data().GetDailyTasks().front();
    oldTask->OnTrackedValueUpdate.Add(this, [] { ADD_FAILURE() << "The old task still follows its metric."; });

    Data().Load();
    RunFrames();
    EXPECT_EQ(tick.HandlerCount(), handlers);
    EXPECT_EQ(Data().CurrentWorld(), Data().GetWorldDataByID("two"));
    // Moves the metric the old task followed; the handler added above fails the test if the task
    // still listens.
    Data().AdvanceMetric(oldTask->GoalData()->TrackedValue());
}

TEST_F(Saving, WhatIsNoLongerPartOfTheGameIsDroppedOrDrawnAnew) {
    StartServices();
    // The first start has made a complete save, so only the keys given here are out of the
    // ordinary when it loads.
    ChangeSavedPlayer(Json::ParseRecord(R"({
        "dailyTasks": [{"taskDataID": "gone"}, {"taskDataID": "streak", "initialTrackedValue": 3}],
        "dailyTaskReward": {"rewardType": "powerup", "rewardID": "gone", "rewardAmount": 1},
        "achievements": [{"achievementID": "gone"}], "currentHead": "gone",
        "dailyRewardIndex": 1,
        "dailyRewardWeek": [{"rewardType": "gone"}, {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 42}]})"));
    StartServices();

    ASSERT_THAT(Data().GetDailyTasks(), SizeIs(2)) << "One kept, and one drawn to top it up";
    EXPECT_EQ(Data().GetDailyTasks()[0]->InitialTrackedValue(), 3u);
    // With streak kept and tips waiting for its flag, serve and serve_more are left to draw from,
    // and both have this type.
    EXPECT_EQ(Data().GetDailyTasks()[1]->GoalData()->Type(), AbstractGoalData::GoalType::ServeCustomers);
    EXPECT_THAT(Data().GetPowerupIDs(), Contains(Data().GetCurrentDailyPrize()->GetRewardID()));
    EXPECT_THAT(Data().GetAchievements(), SizeIs(4));
    EXPECT_EQ(Data().CurrentChefHead(), Data().DefaultHeadID());
    // The first day cannot be read, yet the day that index 1 pointed to, with its 42, must still
    // be the current one.
    EXPECT_EQ(Data().GetCurrentDailyRewardWeek().at(Data().GetCurrentDailyRewardIndex())->GetRewardCountValue(), 42);
    // Unknown ids are put right while loading and do not make the save a damaged one.
    EXPECT_THAT(DamagedFiles(), IsEmpty());
}

TEST_F(Saving, TheOldestFormOfTheFileLoads) {
    // There is no version, and the metrics and daily tasks stand beside the player's data instead
    // of inside it. The JSON is passed in as arguments because its braces would be taken for
    // placeholders in the format text.
    WriteSave(
        Format("{0}{1}{2}",
               R"({"metrics": {"CustomerServed": 9}, "dailyTasks": [{"taskDataID": "serve", "initialTrackedValue": 4}],
        "playerData": {"playerFlags": ["Tutorial6Complete"], "itemInventory": {"lives": 5, "candy\n": 2},
                       "liveUsageTimeStamp": 3600, "timeStamps": {"lives": 5, "day": 1, "dailyTasks": )",
               START_TIME, "}}}"));
    StartServices();
    // The metric stood at 4 when the task began and is 9 now, so 5 of 10 are done.
    EXPECT_EQ(Data().GetDailyTasks().at(0)->PercentCompleted(), 0.5f);
    EXPECT_TRUE(Data().GetCurrentDailyPrize());
    // The separate liveUsageTimeStamp wins over the 5 in the list of time stamps.
    EXPECT_EQ(Data().GetTimeStamp("lives"), 3600);
    // The time stamp of the daily tasks becomes that of the day and replaces the 1 stored there;
    // the old key is then gone.
    EXPECT_EQ(Data().GetTimeStamp("day"), START_TIME);
    EXPECT_FALSE(Data().HasTimeStamp("dailyTasks"));
    EXPECT_TRUE(Data().CheckIfNewItem("candy"));
    EXPECT_TRUE(Data().HasPlayerFlag("MarketEnabled"));
    EXPECT_TRUE(Data().HasPlayerFlag("hasClaimedStartingCurrency"));
    EXPECT_THAT(Data().GetCurrentDailyRewardWeek(), SizeIs(7));
}

TEST_F(Saving, ContentThatCannotBeReadStopsTheStartAndLeavesTheSaveAlone) {
    PlayAWhile();
    ChangeContent("worlds/two.json", {{"worldIndex", "second"}});
    StopEngine();
    // Read only after the engine has stopped, so that anything written on the way down is already
    // in the text to compare with.
    const auto before = Files::Read(SavePath());
    StartServices();
    // Announces the one failure this test causes on purpose.
    expectedFailures = 1;
    EXPECT_THAT(engine->AbortReason(), AllOf(HasSubstr("worlds/two.json"), HasSubstr("worldIndex")));
    // Stops before comparing, so that a write on shutdown would be noticed as well.
    StopEngine();
    EXPECT_EQ(Files::Read(SavePath()), before);
}

TEST(SaveMigration, EachStepRunsOnlyOnOlderFiles) {
    struct Case {
        const char* version;
        size_t tasksLeft;
        bool lineFeedsGone, flagsRenamed, startingCurrencyForfeit;
    };
    // The rows stand on both sides of each step's limit. A version with fewer parts counts as
    // older than the same one with a zero added: 1.5 still has its flags renamed and 1.5.0 does
    // not, and 1.8 loses tasks while 1.8.0 keeps all four. The parts are compared as numbers, so
    // 1.10.0 is newer than 1.8.0.
    for (const Case c : {Case{"1.4.9", 1, true, true, true}, Case{"1.5", 1, true, true, true},
                         Case{"1.5.0", 1, true, false, true}, Case{"1.6.1", 1, true, false, false},
                         Case{"1.7.5", 1, false, false, false}, Case{"1.8", 1, false, false, false},
                         Case{"1.8.0", 4, false, false, false}, Case{"1.10.0", 4, false, false, false}}) {
        SCOPED_TRACE(c.version);
        KeyedRecord record = Json::ParseRecord(R"({"playerFlags": ["a\nb"], "dailyTasks": [
            {"taskDataID": "task_daily_ServeDishWorld1_008"}, {"taskDataID": "task_daily_ServeIngredientWorld2_001"},
            {"taskDataID": "task_daily_UsePowerUps_001"}, {"taskDataID": "task_daily_UsePowerUps_002"}]})");
        // Conversion has two stages: this one changes the raw record before a player is made from
        // it, and DoDataUpdate below works on the finished player.
        SaveMigrations::UpdateSaveFileData(SaveVersion::Parse(c.version), record);
        EXPECT_THAT(record.ListAt("dailyTasks"), SizeIs(c.tasksLeft));
        EXPECT_EQ(record.ListAt("playerFlags").at(0) == JsonValue("ab"), c.lineFeedsGone);

        PlayerData player;
        player.SetPlayerFlag("Tutorial5Complete");
        SaveMigrations::DoDataUpdate(SaveVersion::Parse(c.version), player);
        EXPECT_EQ(player.PlayerHasFlag("TrashEnabled"), c.flagsRenamed);
        EXPECT_EQ(player.PlayerHasFlag("hasClaimedStartingCurrency"), c.startingCurrencyForfeit);
    }
    // A version needs at least two parts, and each must be a number that is not negative.
    for (const char* notAVersion : {"", "1", "1.x", "1.-2"}) EXPECT_THROW(SaveVersion::Parse(notAVersion), JsonError);
}

TEST(SaveMigration, IdsThatMergeKeepTheLargerCount) {
    // The id with the line feed comes second for "a" and first for "b", so the larger count has to
    // win in either order. The metric is the largest unsigned 64-bit value; compared as a signed
    // number it would be -1 and lose to 1.
    KeyedRecord record = Json::ParseRecord(R"({"itemInventory": {"a": 5, "a\n": 3, "b\n": 2, "b": 4},
                                               "metrics": {"m\n": 18446744073709551615, "m": 1}})");
    SaveMigrations::UpdateSaveFileData({1, 6}, record);
    EXPECT_EQ(Json::Write(record), R"({"itemInventory":{"a":5,"b":4},"metrics":{"m":18446744073709551615}})");
}

TEST(SaveMigration, TheNumberedTutorialFlagsGetTheirNames) {
    PlayerData player;
    // Ten old flags become fifteen. Two keep their names, the other eight disappear, and some also
    // switch on a feature, as HoldingTrayTutorialComplete adds HoldingTrayEnabled. The comparison
    // is exact, so an old name left behind fails the test.
    player.playerFlags = {"ColdOpenComplete",           "Tutorial1Complete",  "Tutorial4Complete",
                          "Tutorial5Complete",          "Tutorial6Complete",  "Tutorial7Complete",
                          "Tutorial8Complete",          "Tutorial12Complete", "TasksAndReplayLevelsComplete",
                          "HoldingTrayTutorialComplete"};
    SaveMigrations::DoDataUpdate({1, 4}, player);
    EXPECT_THAT(player.playerFlags,
                UnorderedElementsAre("BasicCookingComplete", "RecipeBarTutorialComplete", "TrashEnabled",
                                     "MarketTutorialComplete", "MultiStepTutorialComplete", "DailyRewardTutorial",
                                     "Key&LockTutorialComplete", "TasksAndReplayLevelsComplete", "EnableTasks",
                                     "MarketEnabled", "FeverModeEnabled", "HoldingTrayTutorialComplete",
                                     "HoldingTrayEnabled", "BurnEnabled", "hasClaimedStartingCurrency"));
}

} // namespace
