/*
 * Checks the engine's basic helpers: formatting, rounding and parsing numbers, converting between
 * UTF-8 and UTF-16, escaping log lines, and writing files. Most cases are tables of an input and
 * its exact result. The log tests compare what reaches standard error with what listeners receive.
 * The file tests make a write fail at different steps and check that the old content survives;
 * they rely on Linux for a device that is always full and for a flag that blocks a rename.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/program/command_line.h"
#include "support/engine_fixture.h"

TEST(Format, WritesNumbersInEachStyle) {
    struct Case {
        FormatArgument value;
        const char* style;
        const char* text;
    };
    // 0.145f is stored slightly below 0.145, so rounding its exact value would give 14%; the
    // expected 15% also means that a half does not go to the even number here, unlike in RoundTo.
    // "#" drops a leading zero where "0" keeps it. UINT64_MAX has to keep all its digits, which a
    // double could not hold.
    for (const Case& c : {Case{1234567, "n0", "1,234,567"}, Case{-999.5f, "n0", "-1,000"}, Case{0, "n0", "0"},
                          Case{0.145f, "P0", "15%"}, Case{1, "P0", "100%"}, Case{0.5, "#.00", ".50"},
                          Case{12, "#.00", "12.00"}, Case{7, "00", "07"}, Case{7, "D2", "07"}, Case{2.0f, "0.#", "2"},
                          Case{0.1f, "", "0.1"}, Case{3.0f, "", "3"}, Case{UINT64_MAX, "", "18446744073709551615"}}) {
        EXPECT_EQ(FormatNumber(c.value, c.style), c.text);
    }
}

TEST(Format, WritesNumbersInALanguagesSymbols) {
    const NumberSymbols french{.decimal = ",", .group = "\u00a0", .percent = "\u00a0%"};
    struct Case {
        FormatArgument value;
        const char* style;
        const char* text;
    };
    // Without a style a number gets the language's decimal sign but no grouping. An argument that
    // is already text, such as "1.5", is left alone.
    for (const Case& c : {Case{1234567, "n0", "1\u00a0234\u00a0567"}, Case{-1234.5, "N1", "-1\u00a0234,5"},
                          Case{0.25f, "P0", "25\u00a0%"}, Case{3.5f, "", "3,5"}, Case{3.0f, "", "3"},
                          Case{12, "#.00", "12,00"}, Case{1234, "", "1234"}, Case{"1.5", "", "1.5"}}) {
        EXPECT_EQ(FormatNumber(c.value, c.style, french), c.text);
    }
    EXPECT_EQ(FormatIn(french, "{0} s / {1:n0}", 2.5f, 1000), "2,5 s / 1\u00a0000");
    EXPECT_EQ(Format("{0} / {1:n0}", 2.5f, 1000), "2.5 / 1,000");
}

TEST(Format, ShowsAMalformedPatternAsItIs) {
    // Doubled braces stand for a single one, so the inner {0:n0} is still filled in and ends up
    // between literal braces.
    EXPECT_EQ(Format("{1} {{{0:n0}}}", 1000, "a"), "a {1,000}");
    // {1} is well formed but has no argument here, as only one is given. Each pattern comes back
    // unchanged and logs exactly one error.
    for (const char* pattern : {"{0", "0}", "{1}", "{x}", "{}"}) {
        const LogCapture log;
        EXPECT_EQ(Format(pattern, 1), pattern);
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST(Numbers, RoundToEvenAndSaturate) {
    EXPECT_EQ(RoundTo(2.5), 2);
    EXPECT_EQ(RoundTo(3.5), 4);
    // A value outside the integer's range becomes the nearest limit, where a plain cast would be
    // undefined behaviour. NAN has no nearest limit and becomes 0.
    EXPECT_EQ(CeilTo(1e30), INT32_MAX);
    EXPECT_EQ(FloorTo<int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(RoundTo(NAN), 0);
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // Parsing is stricter than rounding: the whole text must be an integer that fits. Too large a
    // number is refused, not brought down to the limit.
    for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Strings, AnyUtf16TextSurvivesUtf8) {
    // The second text has two surrogates without a partner, which well-formed UTF-8 cannot
    // express, and ends in a zero character that must not be taken for the end of the text.
    for (const std::u16string& text : {std::u16string(u"crêpe 寿司 🍳"), std::u16string{0xd800, u'a', 0xdc00, 0}}) {
        EXPECT_EQ(ToUtf16(ToUtf8(text)), text);
    }
    // The two bytes are the start of a three-byte character and together become one replacement
    // character.
    EXPECT_EQ(ToUtf16("a\xe5\xaf"), u"a\ufffd");
}

namespace {

/// Undoes Log::Escape: "\xHH" is that byte, and all else is itself.
std::string Unescape(std::string_view line) {
    std::string text;
    for (size_t at = 0; at < line.size(); ++at) {
        // The length check makes sure that both digits are there before they are read.
        if (line.substr(at, 2) == "\\x" && at + 4 <= line.size()) {
            text += static_cast<char>(std::stoi(std::string(line.substr(at + 2, 2)), nullptr, 16));
            // With the loop's own step this skips the four characters of the escape.
            at += 3;
        } else {
            text += line[at];
        }
    }
    return text;
}

} // namespace

TEST(Log, KeepsWellFormedUtf8AndEscapesEachByteOfWhatIsNot) {
    using namespace std::string_view_literals;
    // The text with a zero byte is written with the sv suffix, because a string_view made from a
    // plain literal would stop at the zero.
    struct Case {
        std::string_view text;
        std::string_view line;
    };
    for (const Case& c : {
             // Well formed, as it is: ASCII, a zero byte, the ends of each length, and accents, kana and an emoji.
             Case{"plain {0} \\n \\u00e9 \\", "plain {0} \\n \\u00e9 \\"},
             Case{"a\0b"sv, "a\0b"sv},
             Case{"\x7f \u0080 \u07ff \u0800 \ud7ff \ue000 \uffff \U00010000 \U0010ffff",
                  "\x7f \u0080 \u07ff \u0800 \ud7ff \ue000 \uffff \U00010000 \U0010ffff"},
             Case{"crème brûlée, 天ぷら 🍳", "crème brûlée, 天ぷら 🍳"},
             // A continuation byte without a lead, and a lead without its continuation.
             Case{"a\x80z \xbf", "a\\x80z \\xBF"},
             Case{"\xe5z \xf0\x9f\x8d", "\\xE5z \\xF0\\x9F\\x8D"},
             // Overlong forms.
             Case{"\xc0\xaf \xc1\xbf \xe0\x80\xaf \xe0\x9f\xbf \xf0\x80\x80\xaf \xf0\x8f\xbf\xbf",
                  "\\xC0\\xAF \\xC1\\xBF \\xE0\\x80\\xAF \\xE0\\x9F\\xBF \\xF0\\x80\\x80\\xAF \\xF0\\x8F\\xBF\\xBF"},
             // Surrogates, alone or in a pair.
             Case{"\xed\xa0\x80 \xed\xbf\xbf \xed\xa0\xbd\xed\xb3\xb3",
                  "\\xED\\xA0\\x80 \\xED\\xBF\\xBF \\xED\\xA0\\xBD\\xED\\xB3\\xB3"},
             // Above U+10FFFF, and the bytes above F4.
             Case{"\xf4\x90\x80\x80 \xf5\x80\x80\x80 \xf8 \xfe\xff",
                  "\\xF4\\x90\\x80\\x80 \\xF5\\x80\\x80\\x80 \\xF8 \\xFE\\xFF"},
             // Cut short at the end of the line.
             Case{"\xe5\xaf", "\\xE5\\xAF"},
             Case{"ok \xf0\x9f\x8d", "ok \\xF0\\x9F\\x8D"},
             Case{"\xc3", "\\xC3"},
             // A backslash before an x, which would read as an escape.
             Case{"\\xEF \\\\x \\X \\\xff", "\\x5CxEF \\\\x5Cx \\X \\\\xFF"},
         }) {
        const std::string line = Log::Escape(c.text);
        EXPECT_EQ(line, c.line);
        EXPECT_TRUE(IsUtf8(line)) << line;
        // A backslash before an escaped byte stays as it is: a backslash and the byte FF give
        // \\xFF. Unescape takes the first backslash as itself, since no x follows it, and then
        // reads \xFF.
        EXPECT_EQ(Unescape(line), c.text) << "Nothing in the line can be mistaken for another text.";
        // The test's validator agrees: only what is not well formed has bytes escaped, other than a backslash.
        EXPECT_EQ(IsUtf8(c.text), ReplaceAll(line, "\\x5C", "").find("\\x") == std::string::npos) << line;
    }
}

TEST(Log, EveryLineIsEscapedOnStandardErrorAndForItsListeners) {
    const LogCapture log;
    testing::internal::CaptureStderr();
    Log::Error("last read: '{0}'", "\"\xef\xbd");
    // This also ends the capture, so the line written next is checked through the listeners only.
    // Listeners get the text without the "[error]" in front.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] last read: '\"\\xEF\\xBD'\n");
    Log::Write(Log::Level::Info, "\xff");
    EXPECT_THAT(log.lines, testing::ElementsAre("last read: '\"\\xEF\\xBD'", "\\xFF"));
    EXPECT_THAT(log.errors, testing::ElementsAre("last read: '\"\\xEF\\xBD'"));
}

TEST(Log, AComplaintAboutTheCommandLineIsEscapedToo) {
    const CLI::App app("", "pantoro-drive");
    testing::internal::CaptureStderr();
    // Fail returns 1 and puts the program's name in front of the message instead of a log level.
    EXPECT_EQ(CommandLine::Fail(app, "line 3, tap \xe5: could not be tapped"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pantoro-drive: line 3, tap \\xE5: could not be tapped\n");
}

TEST(Files, AFailedWriteKeepsTheOldContent) {
    const TemporaryFolder folder;
    const std::string path = folder / "new/save";
    ASSERT_TRUE(Files::Write(path, "old"));
    // A write goes first to the path with ".tmp" added. A folder of that name makes this first
    // step fail, before the old file is touched.
    ASSERT_TRUE(Files::CreateFolder(path + ".tmp"));
    EXPECT_FALSE(Files::Write(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
}

namespace {

/// Makes a file that cannot be renamed over, or back again. False where the file system or the user may not.
bool SetImmutable(const std::string& path, bool on) {
    // Reading rights are enough to open it, as the flags are changed through ioctl and not by
    // writing to the file.
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0) return false;
    int flags = 0;
    bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Skipped if the flags could not be read: they would still be 0, and setting them would clear
    // the file's other flags.
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return done;
}

} // namespace

TEST(Files, AFullDiskOrAFailedRenameKeepsTheOldContent) {
    const TemporaryFolder folder;
    const std::string path = folder / "save";
    ASSERT_TRUE(Files::Write(path, "old"));

    // Every write to this device fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    const FileResult full = Files::Write(path, "new");
    EXPECT_THAT(full.error, testing::HasSubstr("No space left"));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(path + ".tmp")) << "The failed temporary file is left behind.";

    // Setting the flag takes special rights and a file system that knows it. Without them the test
    // stops here, after the full-disk half has been checked.
    if (!SetImmutable(path, true)) GTEST_SKIP() << "The file system cannot refuse a rename here.";
    // This time the temporary file can be written in full, and it is the rename over the old file
    // that fails.
    const FileResult renamed = Files::Write(path, "new");
    // Cleared before the checks, whatever they find, because an immutable file cannot be deleted,
    // not even by root.
    SetImmutable(path, false);
    EXPECT_FALSE(renamed);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}
