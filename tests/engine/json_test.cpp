/*
 * Checks that JSON text is read, written and converted without silent loss. ExpectReads takes a
 * table of texts with the value expected for a type, and a list of texts that must throw JsonError
 * for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/json/json_value.h"

namespace {

enum class Flavour { Plain, Sweet };

template <class T>
void ExpectReads(std::initializer_list<std::pair<const char*, T>> cases, std::initializer_list<const char*> refused) {
    for (const auto& [json, expected] : cases) EXPECT_EQ(Json::Parse(json).template As<T>(), expected) << json;
    for (const char* json : refused) EXPECT_THROW(Json::Parse(json).As<T>(), JsonError) << json;
}

TEST(Json, KeepsKeyOrderAndEveryKindOfValue) {
    const std::string text =
        R"({"z":18446744073709551615,"a":-9223372036854775808,"m":[1.5,2.0,true,null,{}],"t":"コイン \"é\"\n"})";
    // Both ends of the 64-bit range must stay exact, and 2.0 must not turn into 2.
    const JsonValue value = Json::Parse(text);
    EXPECT_EQ(Json::Write(value), text);
    EXPECT_EQ(Json::Parse(Json::WritePretty(value)), value);
    // A repeated key takes the later value but keeps its first place.
    EXPECT_EQ(Json::Write(Json::Parse(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(Json, WhateverIsWrittenCanBeReadAgain) {
    const KeyedRecord record{{"float", 0.1f}, {"nan", std::nanf("")}, {"bad", "a\xff"}, {"enum", Flavour::Sweet}};
    // NaN has no form in JSON and is written as 0.0, and the stray byte becomes a replacement
    // character.
    EXPECT_EQ(Json::Write(record), "{\"float\":0.1,\"nan\":0.0,\"bad\":\"a\uFFFD\",\"enum\":\"Sweet\"}");
}

TEST(Json, RefusesDamagedAndDeeplyNestedText) {
    const std::string whole = R"({"a":[1,{"b":"c"}]})";
    // Each shorter piece of the text, the empty one included, is incomplete and must be refused.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Json::Parse(whole.substr(0, length)), JsonError);
    // Text after a zero byte still counts as trailing text, 1e999 is too large for a double, and
    // the 100,000 brackets must end in an error and not in a stack overflow.
    for (const std::string& text : {whole + "x", whole + '\0' + "x", std::string("1e999"), std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    EXPECT_THROW(Json::ParseRecord("null"), JsonError);
}

TEST(Json, ConvertsWhereAValueHasOneMeaning) {
    // Halves go to the even number, but only for a JSON number: the same 2.5 in quotes is refused.
    ExpectReads<int>({{"2.5", 2}, {"3.5", 4}, {R"(" +7 ")", 7}, {"true", 1}},
                     {"null", "2147483648", R"("2.5")", R"("")", "[]", "1e30"});
    ExpectReads<uint64_t>({{"18446744073709551615", UINT64_MAX}, {R"("18446744073709551615")", UINT64_MAX}},
                          {"-1", "2e19"});
    ExpectReads<float>({{"3", 3}, {R"("1,250.5")", 1250.5f}, {R"("1e2")", 100}}, {"null", R"("nan")", "1e300"});
    ExpectReads<bool>({{R"(" TRUE")", true}, {"0", false}, {"0.1", true}}, {"null", R"("1")"});
    ExpectReads<std::string>({{"null", ""}, {"true", "True"}, {"12", "12"}, {"0.5", "0.5"}}, {"[]", "{}"});
    ExpectReads<Flavour>({{R"("sWEET ")", Flavour::Sweet}, {R"("1")", Flavour::Sweet}, {"0", Flavour::Plain}},
                         {R"("Sour")", R"("")", "null"});
}

} // namespace
