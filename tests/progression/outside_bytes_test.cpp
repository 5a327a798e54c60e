#include <filesystem>

#include "engine/core/files.h"
#include "progression/progression_fixture.h"

using namespace testing;

namespace {

/// One of each kind of what is not UTF-8: a character cut short, a stray continuation byte, an overlong form, a
/// surrogate and a byte above F4.
constexpr std::string_view BAD_BYTES[] = {"\xef\xbd", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf5\x80\x80\x80"};

using OutsideBytes = ProgressionFixture;

TEST_F(OutsideBytes, EachReaderOfAFileLogsThemEscapedAsUtf8AndADamagedSaveIsKeptByteForByte) {
    struct File {
        std::string name;
        /// What the bad bytes are put after: the file ends with them, so the parser stops at them.
        std::string text;
        /// How the line that is logged about the file begins; empty if there is none.
        std::string complaint;
    };
    struct Reader {
        const char* what;
        std::vector<File> files;
        /// The file is scrambled: unscrambling turns the bytes into other characters, so the line need not show them.
        bool scrambled = false;
    };
    const std::string savePrefix = R"({"saveVersion": "2.0.0", "playerData": {"playerFlags": [")";
    const Reader readers[] = {
        {"the save, and its backup once the save cannot be read",
         {{"SaveGameData.json", savePrefix, Format("The save {0} is damaged: ", SavePath())},
          {"SaveGameData.json.bak", savePrefix, Format("The save {0}.bak is damaged: ", SavePath())}}},
        {"the save and its backup, scrambled",
         {{"SaveGameData.json", ScrambleSave(savePrefix), Format("The save {0} is damaged: ", SavePath())},
          {"SaveGameData.json.bak", ScrambleSave(savePrefix), Format("The save {0}.bak is damaged: ", SavePath())}},
         true},
        {"the backend cache",
         {{"PFCache.json", R"({"titleData": [{"key": ")", "[Backend]: Ignoring the damaged cache file: "}}},
        {"the remote values",
         {{"backend/title_data.json", R"({"marketPriceMultiplier": ")",
           "[Backend]: backend/title_data.json is malformed: "}}},
        {"the remote values of the player",
         {{"backend/player.json", R"({"segments": [")", "[Backend]: backend/player.json is malformed: "}}},
        {"the reminders' schedule",
         {{"notification_schedule.json", R"({"channels": [")",
           "Ignoring the damaged file notification_schedule.json: "}}},
        {"the reminders' setting",
         {{"NotificationData.json", R"({"notificationsEnabled": ")",
           Format("Ignoring the damaged file {0}: ", dataFolder / "NotificationData.json")}}},
        {"the acceptance of the terms, which only has to be there",
         {{"PrivacyPolicyAccepted", R"({"acceptedPrivacyPolicy": ")", ""}}},
    };

    std::vector<std::string> damagedSaves;
    for (const Reader& reader : readers) {
        for (const std::string_view bad : BAD_BYTES) {
            SCOPED_TRACE(Format("{0}, ending in {1}", reader.what, Log::Escape(bad)));
            StopEngine();
            log.lines.clear();
            for (const File& file : reader.files) {
                ASSERT_TRUE(Files::Write(dataFolder / file.name, file.text + std::string(bad)));
                if (file.name.starts_with("SaveGameData")) damagedSaves.push_back(file.text + std::string(bad));
            }
            StartServices();
            ASSERT_TRUE(Data().Initialized()) << "The game starts, past the terms.";

            EXPECT_THAT(log.lines, Each(Truly(IsUtf8)));
            for (const File& file : reader.files) {
                if (file.complaint.empty()) continue;
                const std::string escaped = reader.scrambled ? "" : Log::Escape(bad.substr(0, 1));
                EXPECT_THAT(log.lines, Contains(AllOf(StartsWith(file.complaint), HasSubstr(escaped))));
            }
            // Whatever was set aside before is still there, as it was, beside the new save.
            EXPECT_THAT(DamagedFiles(), UnorderedElementsAreArray(damagedSaves));
            EXPECT_TRUE(Files::Exists(SavePath()));

            StopEngine();
            for (const File& file : reader.files) std::filesystem::remove(dataFolder / file.name);
        }
    }
    EXPECT_EQ(damagedSaves.size(), 2 * 2 * std::size(BAD_BYTES));
}

} // namespace
