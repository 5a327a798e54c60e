/*
 * Pins down how loosely typed data becomes values and text again: keyed records and lists,
 * vectors, colours and CSV tables. The tests feed in small literals and separate three outcomes
 * that callers must handle differently: a quiet fallback, a logged error with an empty value, and
 * an exception. A LogCapture is made before the calls whose messages matter. The CSV tests go from
 * single lines to whole tables that are written and read back.
 */
#include "framework/serialization/colour_serialization.h"
#include "framework/serialization/csv.h"
#include "framework/serialization/geometry_serialization.h"
#include "framework/serialization/serialization_utils.h"
#include "support/engine_fixture.h"

using namespace Corvane::SerializationUtils;

namespace {

TEST(Serialization, AnAbsentKeyFallsBackButANullDoesNot) {
    const KeyedRecord record{{"nothing", nullptr}};
    LogCapture log;
    EXPECT_EQ(GetValueForKey(record, "absent", 7), 7);
    EXPECT_EQ(AssertValueForKey<int>(record, "absent"), 0);
    // A null that is present counts as a value: it reads as an empty string and cannot be read as
    // a number.
    EXPECT_EQ(GetValueForKey<std::string>(record, "nothing", "fallback"), "");
    EXPECT_THROW(GetValueForKey(record, "nothing", 7), JsonError);
    EXPECT_TRUE(log.lines.empty());

    const JsonList cells{nullptr, "", "4"};
    // In a list a null does fall back, as does an index past the end. An empty string is an error
    // as a number, although HasValue reports it as missing.
    EXPECT_EQ(GetValue(cells, 0, 7), 7);
    EXPECT_THROW(GetValue(cells, 1, 7), JsonError);
    EXPECT_EQ(GetValue(cells, 3, 7), 7);
    EXPECT_FALSE(HasValue(cells, 1));
    EXPECT_TRUE(HasValue(cells, 2));
}

TEST(Serialization, MissingCollectionsAreLoggedAndWrongKindsThrow) {
    const KeyedRecord record = Json::ParseRecord(R"({"text": "x", "map": {"b": 1, "a": "2"}, "at": {"x": 1}})");
    LogCapture log;
    // The text "2" is converted to a number, and the keys keep their order instead of being
    // sorted.
    EXPECT_EQ(Json::Write(DeserializeDictionary<std::string, int64_t>(record, "map")), R"({"b":1,"a":2})");
    EXPECT_EQ(DeserializeVector3(record, "at"), Vec3(1, 0, 0));
    EXPECT_THROW(DeserializeList<std::string>(record, "text"), JsonError);
    EXPECT_THROW(DeserializeVector2(record, "text"), JsonError);
    EXPECT_TRUE(DeserializeList<std::string>(record, "list").empty());
    EXPECT_EQ(DeserializeVector2(record, "size"), Vec2(0, 0));
    // The two absent keys are logged. Values of the wrong kind threw instead and left no entry.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Deserialization of list with key list failed.",
                                                    "Deserialzation of dictionary with key size failed."}));
}

TEST(Serialization, ColoursAreHexadecimal) {
    LogCapture log;
    // Channels are clamped to 0..1 and rounded: 0.5 * 255 = 127.5 becomes 80 in hexadecimal, -1
    // becomes 00 and 2 becomes FF.
    EXPECT_EQ(SerializeColour({1, 0.5f, -1, 2}), "#FF8000FF");
    // Short forms double each digit, so f804 reads as FF880044, and a missing alpha is FF. Text
    // that is no colour gives zeros and an error.
    for (auto [text, written] : {std::pair{"#f80", "#FF8800FF"},
                                 {"#f804", "#FF880044"},
                                 {"#12ab34", "#12AB34FF"},
                                 {"#12AB3456", "#12AB3456"},
                                 {"orange", "#00000000"}}) {
        EXPECT_EQ(SerializeColour(DeserializeRGBColour(text)), written);
    }
    EXPECT_EQ(log.errors, std::vector<std::string>{"Cannot parse colour string: orange"});
}

TEST(CSV, SplitsRowsIntoCells) {
    // A trailing comma adds an empty cell before a line break but not at the end of the text.
    // Quotes in the middle of a cell still protect the comma but stay in the text, and a carriage
    // return is kept.
    const std::pair<const char*, CSVRow> cases[] = {
        {"", {}},
        {"a,b,", {"a", "b"}},
        {"a,b,\n", {"a", "b", ""}},
        {"\n", {""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("say ""hi""")", {R"(say "hi")"}},
        {R"("")", {""}},
        {R"(ab"c,d"e)", {R"(ab"c,d"e)"}},
        {"a,b\r\n", {"a", "b\r"}},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(ParseSimpleCSVLine(text), cells) << text;
}

TEST(CSV, WhatIsWrittenReadsBackUnchanged) {
    EXPECT_EQ(WriteCSVLine({"a", "b,c", R"(say "hi")"}), R"(a,"b,c","say ""hi""")");
    const CSVRow awkward{"", "a", "\"", "\"\"", "\"\"\"", "\",a", "a\"\n\"b", "\r"};
    for (const std::string& first : awkward) {
        for (const std::string& second : awkward) {
            // The row of one cell matters when that cell is empty, because it must not come back
            // as a row without cells. The last row tries the same cells at the end of the text.
            const std::vector<CSVRow> table{{first, second}, {second}, {first, second}};
            EXPECT_EQ(ParseCSV(WriteCSV(table)), table);
        }
    }
}

} // namespace
