#include "engine/core/files.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "support/engine_fixture.h"

TEST(Format, WritesNumbersInEachStyle) {
    struct Case {
        FormatArgument value;
        const char* style;
        const char* text;
    };
    for (const Case& c : {Case{1234567, "n0", "1,234,567"}, Case{-999.5f, "n0", "-1,000"}, Case{0, "n0", "0"},
                          Case{0.145f, "P0", "15%"}, Case{1, "P0", "100%"}, Case{0.5, "#.00", ".50"},
                          Case{12, "#.00", "12.00"}, Case{7, "00", "07"}, Case{7, "D2", "07"}, Case{2.0f, "0.#", "2"},
                          Case{0.1f, "", "0.1"}, Case{3.0f, "", "3"}, Case{UINT64_MAX, "", "18446744073709551615"}}) {
        EXPECT_EQ(FormatNumber(c.value, c.style), c.text);
    }
}

TEST(Format, ShowsAMalformedPatternAsItIs) {
    EXPECT_EQ(Format("{1} {{{0:n0}}}", 1000, "a"), "a {1,000}");
    for (const char* pattern : {"{0", "0}", "{1}", "{x}", "{}"}) {
        const LogCapture log;
        EXPECT_EQ(Format(pattern, 1), pattern);
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST(Numbers, RoundToEvenAndSaturate) {
    EXPECT_EQ(RoundTo(2.5), 2);
    EXPECT_EQ(RoundTo(3.5), 4);
    EXPECT_EQ(CeilTo(1e30), INT32_MAX);
    EXPECT_EQ(FloorTo<int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(RoundTo(NAN), 0);
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Strings, AnyUtf16TextSurvivesUtf8) {
    for (const std::u16string& text : {std::u16string(u"crêpe 寿司 🍳"), std::u16string{0xd800, u'a', 0xdc00, 0}}) {
        EXPECT_EQ(ToUtf16(ToUtf8(text)), text);
    }
    EXPECT_EQ(ToUtf16("a\xe5\xaf"), u"a\ufffd");
}

TEST(Files, AFailedWriteKeepsTheOldContent) {
    const TemporaryFolder folder;
    const std::string path = folder / "new/save";
    ASSERT_TRUE(Files::Write(path, "old"));
    ASSERT_TRUE(Files::CreateFolder(path + ".tmp"));
    EXPECT_FALSE(Files::Write(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
}
