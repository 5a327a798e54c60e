/*
 * Runs PNBackendController against title_data.json and player.json in the test's own backend
 * folder, and checks its texts and scrambling by themselves. Serve edits those files, Start begins
 * a new run on the same folder, and Pass moves the clock on so that a login or refresh can take
 * place. PFCache.json outlives Start, which is how a later run can answer without a network.
 */
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "framework/core/connectivity_tester.h"
#include "services/backend/pn_backend_controller.h"
#include "services/text_utils.h"
#include "support/engine_fixture.h"

namespace {

struct Backend : testing::Test, EngineFixture {
    // The network fault is set before Initialize, so that the first login already meets it. The
    // data folder stays, with any cache from the run before.
    void Start(bool offline = false) {
        StopEngine();
        StartEngine();
        Platform::Get().faults.networkOff = offline;
        client = SceneObject::Create("Backend")->AddComponent<PNBackendController>();
        client->Initialize();
    }

    void Serve(const char* file, std::string_view text) {
        ASSERT_TRUE(Files::Write(dataFolder / "backend/" + file, text));
    }

    // Answers come on a later frame, hence the three frames after the jump. Each adds 1/30 s, so
    // Pass(0) still moves the clock by a tenth of a second.
    void Pass(double seconds) {
        clock->Advance(seconds);
        RunFrames(3);
    }

    int Value() const { return client->GetConfigurationValue("k", -1); }

    Ref<PNBackendController> client;
};

TEST_F(Backend, ThePlayersValueBeatsTheFirstSegmentWhichBeatsThePlainValue) {
    struct Case {
        const char* title;
        const char* player;
        int value;
    };
    // With segments B, A the value of "k~B" wins, as B is listed first. "k~S~T" counts for a
    // player in S alone, while "k~" and "~" must disturb nothing. A value for VIP is no use to a
    // player outside it, so the default of -1 remains.
    for (const Case& c :
         {Case{R"({"k": "5", "k~VIP": "9"})", R"({"segments": ["NEW", "VIP"]})", 9},
          Case{R"({"k~A": "1", "k~B": "2"})", R"({"segments": ["B", "A"]})", 2}, Case{R"({"k~VIP": "9"})", "{}", -1},
          Case{R"({"k~S~T": "3", "k~": "4", "~": "6"})", R"({"segments": ["S"]})", 3},
          Case{R"({"k~A": "1"})", R"({"segments": ["A"], "readOnlyData": {"k": "7"}})", 7},
          Case{R"({"k": 8})", "{}", 8}}) {
        SCOPED_TRACE(c.title);
        Serve("title_data.json", c.title);
        Serve("player.json", c.player);
        Start();
        Pass(0);
        EXPECT_EQ(Value(), c.value);
    }
}

TEST_F(Backend, EditsArriveAtTheirRefreshAndAreCachedForAnOfflineStart) {
    Serve("title_data.json", R"({"k": "5", "k~VIP": "9"})");
    Start();
    EXPECT_EQ(client->BackendConnectionState(), PNBackendController::ConnectionState::Connecting)
        << "The answer comes on a later frame.";
    // Each value is appended, so the "55967" at the end reads as 5 twice, then 9 for the segment,
    // 6 for the new title data and 7 for the player's own value.
    std::string heard;
    client->AddDataListener("k", {this, [&](const std::string& value) { heard += value; }});
    Pass(0);
    EXPECT_EQ(heard, "55");

    Serve("player.json", R"({"segments": ["VIP"]})");
    Pass(61);
    EXPECT_EQ(Value(), 9);

    // Neither edit shows after 61 seconds: the title data waits for its hour, and the player's 7
    // waits for a higher dataVersion. After the hour "k~VIP" is gone from the title data, so the
    // plain 6 counts.
    Serve("player.json", R"({"readOnlyData": {"k": "7"}})");
    Serve("title_data.json", R"({"k": "6"})");
    Pass(61);
    EXPECT_EQ(Value(), 9) << "A left segment stays in force, and the data version has not risen.";
    Pass(3600);
    EXPECT_EQ(Value(), 6);

    Serve("player.json", R"({"readOnlyData": {"k": "7"}, "dataVersion": 1})");
    Pass(61);
    EXPECT_EQ(heard, "55967");
    EXPECT_FALSE(Files::Read(dataFolder / "PFCache.json")->starts_with('{'));

    Start(true);
    Pass(0);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(Value(), 7);
}

TEST_F(Backend, FailedLoginsBackOffAndReturningConnectivityLogsInAtOnce) {
    Serve("title_data.json", "{broken");
    Start();
    // Counted from the ping, the third login comes after 2 to 4 seconds, the fourth after 6 to 12
    // and the fifth after 14 to 28, so 14 seconds hold four.
    RunSeconds(14);
    // One at the start and one when the first ping is answered; then waits of 2 to 4, 4 to 8 and 8 to 16 seconds.
    EXPECT_EQ(log.Count("title_data.json is malformed"), 4);

    Serve("title_data.json", "{}");
    Platform::Get().faults.networkOff = true;
    RunSeconds(60);
    Platform::Get().faults.networkOff = false;
    // Shorter than the smallest wait of 2 seconds, so a login here comes from the returning
    // network and not from the back-off.
    RunSeconds(1.5f);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(Backend, ADamagedCacheOrValueIsLoggedAndPassedOver) {
    Serve("title_data.json", R"({"k": "many"})");
    // An empty file, a record with a number in place of its title data, and bytes that are not
    // UTF-8. Each must cost one log line and leave the login unharmed.
    for (const char* cache : {"", "{\"titleData\": 3}", "\xff\xfe"}) {
        ASSERT_TRUE(Files::Write(dataFolder / "PFCache.json", cache));
        Start();
        Pass(0);
        EXPECT_TRUE(client->IsConnected());
    }
    EXPECT_EQ(log.Count("damaged cache file"), 3);
    // Both reads fall back to -1, yet the text "many" is reported only once.
    EXPECT_EQ(Value() + Value(), -2);
    EXPECT_EQ(log.Count("wrong kind"), 1);
}

TEST(BackendTexts, AreSortedIntoKindsAndScrambledReversibly) {
    using enum PNBackendController::BackendObjectType;
    struct Case {
        const char* text;
        PNBackendController::BackendObjectType kind;
    };
    // Case does not matter for null, true and false, and a leading number is enough to make a text
    // a Number.
    for (const Case& c : {Case{"", Null}, Case{"NULL", Null}, Case{"true", True}, Case{"False", False},
                          Case{"-0.5", Number}, Case{"7 dwarves", Number}, Case{"VIP", String}}) {
        EXPECT_EQ(PNBackendController::DetermineObjectType(c.text), c.kind) << c.text;
    }
    for (const char* text : {"", "{\"k\": 1}", "Crème brûlée, 目玉焼き 🍳"}) {
        const std::string scrambled = TextUtils::XOREncryptDecrypt(text, u'\u0097');
        // Sizes are compared in UTF-16 units because the UTF-8 length may change: XOR with 0x97
        // turns "k" (0x6b) into 0xfc, which takes two bytes.
        EXPECT_EQ(ToUtf16(scrambled).size(), ToUtf16(text).size());
        EXPECT_EQ(TextUtils::XOREncryptDecrypt(scrambled, u'\u0097'), text);
    }
}

} // namespace
