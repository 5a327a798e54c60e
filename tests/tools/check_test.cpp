/*
 * Damages a copy of the game's content in many places, runs the content check over it and looks
 * for the matching complaints among the findings. Spoil and Remove each read a whole file, change
 * it and write it back, so faults pile up in the copy and several can share one file. Run has to
 * come after them, since it reports on the files as they stand at that moment.
 */
#include <gmock/gmock.h>

#include "support/content_copy_fixture.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Check : public ContentCopyFixture {
protected:
    /// Changes the record with that id in the list, or the file's own record when there is no list.
    void Spoil(const std::string& file, const std::string& list, const std::string& id, std::string_view changes) {
        KeyedRecord root = Read(file);
        if (list.empty()) {
            root.SetAll(Json::ParseRecord(changes));
        } else {
            auto records = root.Get<std::vector<KeyedRecord>>(list);
            auto record =
                std::ranges::find(records, id, [](const auto& r) { return r.template Get<std::string>("id"); });
            // A failed assertion leaves only this helper, not the test that called it. The file
            // then stays unwritten, and the test goes on with that fault absent. It also keeps the
            // end iterator from being dereferenced below.
            ASSERT_NE(record, records.end()) << id;
            record->SetAll(Json::ParseRecord(changes));
            // The record was changed inside a local vector, so the list goes back under its key
            // before the root is written.
            root.Set(list, records);
        }
        Write(file, root);
    }

    void Remove(const std::string& file, const std::string& key) {
        KeyedRecord root = Read(file);
        ASSERT_TRUE(root.Remove(key)) << key;
        Write(file, root);
    }
};

constexpr auto DINER = "data/worlds/diner.json";

TEST_F(Check, NamesTheFileAndTheIdOfEachFault) {
    struct Fault {
        // The first four go to Spoil. File, id and complaint must then all turn up in one and the
        // same finding. A row without a list needs no id to make its change, but the id is still
        // looked for, as with "hardToSoftConversion".
        const char *file, *list, *id, *changes, *complaint;
    };
    // The glyph row writes its character as a JSON surrogate pair: 0x10000 + (0xD83C - 0xD800) *
    // 0x400 + (0xDF73 - 0xDC00) gives 0x1F373, the code point that the complaint names.
    const Fault faults[] = {
        {DINER, "ingredients", "egg", R"({"displayName": "Food_Eg_Name"})", "no text \"Food_Eg_Name\""},
        {DINER, "ingredients", "milk", R"({"levelSlot": 9})", "no slot 9"},
        {DINER, "appliances", "diner_griddle",
         R"({"applianceView": {"assetBundle": "common", "fileAddress": "diner_griddle"}})", "in the bundle \"common\""},
        {DINER, "recipes", "make_fried_egg", R"({"inputs": ["bread"], "appliance": "waffle_iron"})",
         "inputs of \"make_toastie\""},
        {DINER, "orders", "coffee", R"({"orderComponents": ["cofee"]})", "cofee"},
        {DINER, "levelData", "diner_1_1", R"({"orderQueue": ["tea_for_two"]})", "tea_for_two"},
        {DINER, "levelData", "diner_2_1",
         R"({"rules": [{"ruleType": "time", "limitType": "int", "condition": "Limit", "limit": 9}]})",
         "limit type \"float\""},
        {DINER, "", "", R"({"mapBGM": "music/silence"})", "no sound \"music/silence\""},
        {DINER, "", "", R"({"worldSelectPrefab": {"assetBundle": "diner_card", "fileAddress": "NoCard"}})",
         "no \"NoCard\" in the bundle \"diner_card\""},
        {"data/static_data.json", "", "hardToSoftConversion", R"({"hardToSoftConversion": 0})", "positive"},
        {"data/tasks.json", "taskData", "task_win",
         R"({"icon": {"assetBundle": "common", "fileAddress": "atlas_icons/Nope"}})", "atlas_icons/Nope"},
        {"data/shops.json", "shopData", "shop_gems", R"({"productIDs": ["gems_9"]})", "gems_9"},
        {"text/ja.json", "", "UI_Static_Bonus", R"({"UI_Static_Bonus": "コイン"})", "placeholders"},
        {"text/de.json", "", "PlayerMessage_50", R"({"PlayerMessage_50": "Trinkgeld +{0}"})", "placeholders"},
        {"text/fr.json", "", "Tutorial_Gate", R"({"Tutorial_Gate": "Une porte ! Il faut des clés."})", "tags"},
        {"text/fr.json", "", "Hud_Fever", R"({"Hud_Fever": "FIÈVRE \ud83c\udf73 !"})", "no glyph for U+1F373"},
        {"data/languages.json", "languageData", "fr-FR", R"({"i2ID": "fre"})", "no texts \"text/fre.json\""},
        {"data/languages.json", "languageData", "de-DE", R"({"iconID": "Flag_Germany"})", "Flag_Germany"},
        {"data/languages.json", "languageData", "en-US", R"({"isAvailable": false})", "no available language"},
        {"data/events.json", "events", "nightfair_2026_06_28", R"({"startTime": 1781827199})",
         "overlaps \"nightfair_2026_05_22\""},
        {"data/events.json", "events", "nightfair_2027_01_07", R"({"endTime": 1767225600})", "ends before it starts"},
    };
    for (const Fault& fault : faults) Spoil(fault.file, fault.list, fault.id, fault.changes);
    // Kept out of the table because the complaint is about a gap between the bands, so it is
    // matched by file and text without the id "happy".
    Spoil("data/customers.json", "patienceStates", "happy", R"({"patience": {"min": 0.9, "max": 1}})");
    const std::array absentKeys = {"marketPriceMultiplier", "feverDuration"};
    for (const char* key : absentKeys) Remove("data/static_data.json", key);
    // One run covers all the faults, so the test also fails if one fault keeps another from being
    // reported.
    const Findings findings = Run();
    for (const Fault& fault : faults) {
        EXPECT_THAT(findings, Contains(AllOf(HasSubstr(fault.file), HasSubstr(fault.id), HasSubstr(fault.complaint))));
    }
    EXPECT_THAT(findings, Contains(AllOf(HasSubstr("data/customers.json"), HasSubstr("no patience band covers"))));
    // Contains would be content with repeats. The exact count fails if the same unknown order is
    // reported from a second place.
    EXPECT_EQ(std::ranges::count_if(findings, [](const auto& f) { return f.find("tea_for_two") != f.npos; }), 1)
        << "Only where the level names it";
    for (const char* key : absentKeys) {
        EXPECT_THAT(findings, Contains(AllOf(HasSubstr("static_data.json"), HasSubstr(key), HasSubstr("be there"))));
    }
}

TEST_F(Check, ContentThatStopsTheStartIsReportedWithItsFile) {
    // The recipe is given fried_egg as its own input, the shortest possible circle, and the
    // complaint spells out that chain.
    Spoil(DINER, "recipes", "make_fried_egg", R"({"inputs": ["fried_egg"]})");
    EXPECT_THAT(Run(), Contains(AllOf(HasSubstr("worlds/diner.json"), HasSubstr("fried_egg needs fried_egg"))));
    expectedFailures = 1;
}

} // namespace
