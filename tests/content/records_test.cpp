/*
 * Reads game records from JSON, both the shipped data files and small samples, and checks what
 * they keep, show and log. ContentTest starts a new player's game for each test that uses Records
 * and clears the errors of the start, so exact checks of the log see what the test itself caused.
 * The round trip helpers build a record, write it out and walk its source key by key. The tests
 * after them cover translation, unknown kinds, availability, ranking and payouts, and those on
 * CurrencyAmount and LevelReport do without a running game.
 */
#include <gmock/gmock.h>

#include "app/language/language_manager.h"
#include "app/pn_utils.h"
#include "content/core/chef_look_data.h"
#include "content/core/currency_data_object.h"
#include "content/core/token_data.h"
#include "content/core/translation.h"
#include "content/customers/order_data.h"
#include "content/events/world_event_data.h"
#include "content/goals/achievement_data.h"
#include "content/goals/task_data.h"
#include "content/power_ups/keep_going_data.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/level_report.h"
#include "content/rules/rule_report.h"
#include "content/store/featured_product_data.h"
#include "content/store/offer_data.h"
#include "content/store/product_data.h"
#include "content/store/shop_data.h"
#include "content/world/level_ad_bonus_data.h"
#include "content/world/world_data.h"
#include "content_fixture.h"
#include "engine/assets/assets.h"
#include "framework/serialization/colour_serialization.h"
#include "progression/clock/date_utils.h"

using namespace Corvane::SerializationUtils;
using testing::ElementsAre;

namespace {

using Records = ContentTest;

/// Each value of the source must have come through reading and writing; the writer may add defaults.
void ExpectKept(const JsonValue& source, const JsonValue* written, const std::string& path) {
    // A key that was not written arrives here as null. The assertion leaves only this call, so the
    // keys beside it are still compared.
    ASSERT_TRUE(written) << path << " is not written";
    if (source.IsRecord()) {
        // Walks the keys of the source, so keys that the writer added are passed over.
        for (const auto& [key, value] : source.AsRecord())
            ExpectKept(value, written->AsRecord().Find(key), path + "." + key);
    } else if (source.IsList()) {
        // Equal lengths also keep the index below within the written list.
        ASSERT_EQ(source.AsList().size(), written->AsList().size()) << path;
        for (size_t i = 0; i < source.AsList().size(); ++i) ExpectKept(source.AsList()[i], &written->AsList()[i], path);
    } else if (path.ends_with("Colour")) {
        // A colour can be spelled in more than one way, so the source goes through the same reader
        // and writer before the two are compared.
        EXPECT_EQ(SerializeColour(DeserializeRGBColour(source.As<std::string>())), written->As<std::string>()) << path;
    } else {
        EXPECT_EQ(source.As<std::string>(), written->As<std::string>()) << path;
    }
}

template <class T>
void ExpectRoundTrip(KeyedRecord source) {
    const JsonValue written = CreateSerializedObject<T>(source).Serialize();
    // Taken out only after the record was built with them: these keys are read but not written
    // back, and the comparison would report them as missing.
    for (const char* readOnlyKey : {"requiredWorld", "halfDoneNotification", "ninetyPercentNotification"})
        source.Remove(readOnlyKey);
    ExpectKept(source, &written, source.Get<std::string>("id"));
}

template <class T>
void ExpectRoundTrips(const char* file, const char* list, std::string_view type = {}) {
    const KeyedRecord shipped = Json::ParseRecord(Assets::ReadData(file).value());
    for (const KeyedRecord& record : DeserializeList<KeyedRecord>(shipped, list)) {
        // An empty type takes the whole list. Otherwise only the records of the kind that T reads
        // are tried, as products and offers of several kinds share one list.
        if (type.empty() || record.Get<std::string>("type") == type) ExpectRoundTrip<T>(record);
    }
}

// A value in a shipped file that its type drops or changes fails here, under the path of its key.
// Whoever adds a key to the data has to teach the type to write it too.
TEST_F(Records, EveryShippedValueSurvivesReadingAndWriting) {
    ExpectRoundTrips<CurrencyDataObject>("static_data.json", "defaultCurrencies");
    ExpectRoundTrips<TokenData>("static_data.json", "tokenData");
    ExpectRoundTrips<TooltipDescription>("static_data.json", "tooltipDescriptions");
    ExpectRoundTrips<PowerUpData>("static_data.json", "powerUps");
    ExpectRoundTrips<KeepGoingData>("static_data.json", "keepGoingInfo");
    ExpectRoundTrips<GoalFailureData>("static_data.json", "goalFailureData");
    ExpectRoundTrips<ChefHeadData>("customization.json", "heads");
    ExpectRoundTrips<CustomerGameplayState>("customers.json", "gameplayStates");
    ExpectRoundTrips<CustomerPatienceState>("customers.json", "patienceStates");
    ExpectRoundTrips<TaskData>("tasks.json", "taskData");
    ExpectRoundTrips<AchievementData>("achievements.json", "achievementData");
    ExpectRoundTrips<RealMoneyProductData>("products.json", "productData", "RealMoney");
    ExpectRoundTrips<GameCurrencyProductData>("products.json", "productData", "GameCurrency");
    ExpectRoundTrips<ShopData>("shops.json", "shopData");
    ExpectRoundTrips<DesiredItemOfferData>("offers.json", "offerData", "desiresItem");
    ExpectRoundTrips<LevelCompletedOfferData>("offers.json", "offerData", "levelCompleted");
    ExpectRoundTrips<WorldEventData>("events.json", "events");
    for (const char* world : {"worlds/diner.json", "worlds/nightfair.json"}) {
        ExpectRoundTrip<WorldData>(Json::ParseRecord(Assets::ReadData(world).value()));
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Records, AMissingTranslationShowsItsKeyAndWarns) {
    EXPECT_EQ(EntityData("pie", "", "").DisplayName(), "");
    EXPECT_EQ(EntityData("pie", "Currency_Gem_Name", "").DisplayName(), "Gem");
    // Asked before the unknown key comes into play, so it proves that an empty key and a known one
    // both stay silent.
    EXPECT_FALSE(log.Contains("the entity pie"));
    EXPECT_EQ(EntityData("pie", "No_Such_Key", "").DisplayName(), "No_Such_Key");
    EXPECT_EQ(log.Count("Unable to find a localization key No_Such_Key for display name of the entity pie"), 1);
}

TEST_F(Records, ATooltipTranslatesItsKeysOnceAndShowsReadyTextsAsTheyAre) {
    const auto read =
        Read<TooltipDescription>(R"({"id": "tip", "title": "Currency_Gem_Name", "body": "UI_Message_40"})");
    EXPECT_EQ(read->Title(), "Gem");
    EXPECT_EQ(read->Body(), "OK");

    const TooltipDescription fromEntity(EntityData("gem", "Currency_Gem_Name", ""));
    // This constructor takes finished texts. UI_Message_40 is also a key, which the record above
    // shows as OK, and here it must stay as it is.
    const TooltipDescription built("UI_Message_40", "+?");
    EXPECT_EQ(fromEntity.Title(), "Gem");
    EXPECT_EQ(fromEntity.Body(), "");
    EXPECT_EQ(built.Title(), "UI_Message_40");
    EXPECT_EQ(built.Body(), "+?");
    // Had a translated title been translated again, Gem would have been looked up as a key and
    // left this warning.
    EXPECT_EQ(log.Count("Unable to find a localization key"), 0);
}

TEST_F(Records, NumbersOnScreenAreWrittenAsEachLanguageWritesThem) {
    struct Case {
        const char* language;
        const char *coins, *percent, *seconds, *either;
    };
    for (const Case& c :
         {Case{"en-US", "1,234", "25%", "3.5s", " or "}, Case{"fr-FR", "1\u00a0234", "25\u00a0%", "3,5\u00a0s", " ou "},
          Case{"de-DE", "1.234", "25\u00a0%", "3,5\u00a0s", " oder "},
          Case{"ja-JP", "1,234", "25%", "3.5秒", " または "}}) {
        SCOPED_TRACE(c.language);
        Corvane::ServiceLocator::Get<LanguageManager>()->SetLanguageByEntityID(c.language);
        EXPECT_EQ(TranslateNumber(1234, "n0"), c.coins);
        EXPECT_EQ(TranslateNumber(0.25f, "P0"), c.percent);
        EXPECT_EQ(FormatIn(LanguageNumberSymbols(), Translate(PNConstants::READYMADE_APPLIANCE_UPGRADE_BONUS_FORMATTER),
                           3.5f),
                  c.seconds);
        EXPECT_THAT(PNUtils::CreateHardCurrencyAdditionString({"soft_currency", 1234}, {"soft_currency", 1200},
                                                              {"hard_currency", 3}),
                    testing::HasSubstr(std::string(c.coins) + c.either));
        // Plain Format takes no notice of the chosen language, so the same text is expected in
        // each round.
        EXPECT_EQ(Format("{0} {1:n0}", 3.5f, 1234), "3.5 1,234");
    }
}

TEST_F(Records, AnUnknownKindIsLoggedAndLeftOut) {
    // Each list holds a kind that nobody knows. The offers and rules also hold a good entry after
    // it, which must still be read, hence a size of 1.
    const KeyedRecord file = Json::ParseRecord(R"({
        "events": [{"eventType": "parade"}],
        "offers": [{"type": "lottery"}, {"type": "levelCompleted"}],
        "rules": [{"limitType": "double"}, {"limitType": "long", "limit": 5}]})");
    EXPECT_EQ(EventData::DeserializeEventList(file, "events").size(), 0);
    EXPECT_EQ(AbstractOfferData::DeserializeOfferCondition(DeserializeList<KeyedRecord>(file, "offers")).size(), 1);
    EXPECT_EQ(AbstractLevelRule::DeserializeLevelRules(DeserializeList<KeyedRecord>(file, "rules")).size(), 1);
    EXPECT_FALSE(Read<RealMoneyProductData>(R"({"products": [], "featureProductData": {"type": "Weekly"}})")
                     ->IsFeaturedProduct());
    // The iOS entry is kept and the kiosk one is dropped with an error.
    EXPECT_EQ(Read<Corvane::ProductData>(R"({"idOverrides": {"iOS": "a", "kiosk": "b"}})")->StoreIDs().size(), 1);
    // ElementsAre compares the order as well, so the errors have to come in the order of the calls
    // above.
    EXPECT_THAT(log.errors,
                ElementsAre("Unknown event type: parade", "No logic for creating a Offer Data of type lottery",
                            "No logic for creating a LevelRule of type double", "Unknown featured product type: Weekly",
                            "Could not find matching app store for store ID: kiosk"));
}

TEST_F(Records, ARecordWithoutItsIconRewardOrPowerUpIsStillWritten) {
    // No reward can be made from the type pony, and the record names no icon. Writing has to leave
    // both keys out instead of relying on them.
    const KeyedRecord task = Read<TaskData>(R"({"id": "t", "taskReward": {"rewardType": "pony"}})")->Serialize();
    EXPECT_FALSE(task.Contains("icon") || task.Contains("taskReward"));
    EXPECT_TRUE(log.Contains("Unable to find icon for achievement t"));
    // The record has no targetAmount, which is reported as well but does not stop it from being
    // made.
    EXPECT_TRUE(log.Contains("Target amount for achievement t must be greater than zero"));
    EXPECT_FALSE(Read<KeepGoingData>(R"({"powerUp": "PowerUp_Gone"})")->Serialize().Contains("powerUp"));
}

TEST_F(Records, ATaskIsOfferedOnlyWhileItsFlagsAllowAndItCanBeFinished) {
    const auto flagged = Read<TaskData>(R"({"showFlag": "X", "hideFlag": "Y"})");
    EXPECT_FALSE(flagged->IsAvailable());
    data->SetPlayerFlag("X");
    EXPECT_TRUE(flagged->IsAvailable());
    // Both flags are held now, and the hiding one wins.
    data->SetPlayerFlag("Y");
    EXPECT_FALSE(flagged->IsAvailable());

    auto upgradeOf = [](const char* converter) {
        return TaskData::CreateTaskData(
            {{"type", "UpgradeItemReplenisher"}, {"trackedValue", converter}, {"targetAmount", 1}});
    };
    // The name that is tracked is made from the converter's own name and a suffix.
    EXPECT_EQ(upgradeOf("candyMachine")->TrackedValue(), "candyMachine_Increased");
    EXPECT_TRUE(upgradeOf("candyMachine")->IsAvailable());
    data->AddInventoryItems("candyMachine", 1);
    // One candyMachine in the inventory is enough to take the task away, and a converter that does
    // not exist never has a task on offer.
    EXPECT_FALSE(upgradeOf("candyMachine")->IsAvailable());
    EXPECT_FALSE(upgradeOf("noSuchMachine")->IsAvailable());
}

TEST_F(Records, EventsIncludeBothEndsAndRankByLivenessPriorityAndUrgency) {
    // The times are offsets from START_TIME, so each case can be read as seconds before or after
    // it.
    auto event = [](int64_t start, int64_t end, int priority = 0, JsonList flags = {}) {
        return Read<WorldEventData>("{}", {{"startTime", START_TIME + start},
                                           {"endTime", START_TIME + end},
                                           {"priority", priority},
                                           {"requiredPlayerFlags", flags}});
    };
    // Both ends belong to the event: 100 and 200 are inside, 99 and 201 are outside.
    for (auto [time, isActive] : {std::pair{99, false}, {100, true}, {200, true}, {201, false}}) {
        EXPECT_EQ(event(100, 200)->IsActiveAtTime(START_TIME + time), isActive) << time;
    }
    // Runs from the lowest rank to the highest. Priority 5 comes last for want of its flag, an end
    // at 500 beats one at 900, a start at -5 beats one at -9, and priority 1 beats them all.
    const std::array ascending{event(-9, 900, 5, {"notHeld"}), event(-9, 900), event(-9, 500), event(-5, 500),
                               event(-9, 900, 1)};
    for (size_t i = 1; i < ascending.size(); ++i) {
        // Compared both ways round, since a sort needs the two answers to agree.
        EXPECT_GT(ascending[i]->CompareTo(ascending[i - 1].get()), 0) << i;
        EXPECT_LT(ascending[i - 1]->CompareTo(ascending[i].get()), 0) << i;
    }
    // Even the lowest event ranks above having none.
    EXPECT_GT(ascending[0]->CompareTo(nullptr), 0);
}

TEST_F(Records, ProductsRunOutByCountOrByTime) {
    const int64_t now = DateUtils::UnixTime();
    auto product = [](const char* id, const KeyedRecord& featured) {
        return Read<RealMoneyProductData>(R"({"products": []})", {{"id", id}, {"featureProductData", featured}});
    };
    auto timed = [&](int64_t start, int64_t end, int order = 0) {
        return product("timed",
                       {{"type", "Timed"}, {"order", order}, {"startTime", now + start}, {"endTime", now + end}});
    };
    // Unlike the events above, a timed product leaves out both its ends: a start or an end that
    // equals now makes it unavailable.
    EXPECT_TRUE(timed(-1, 1)->IsAvailable());
    EXPECT_FALSE(timed(0, 9)->IsAvailable());
    EXPECT_FALSE(timed(-9, 0)->IsAvailable());
    EXPECT_FALSE(product("fair", {{"type", "Event"}, {"eventWorldID", "nowhere"}})->IsAvailable());

    const auto welcome = product("welcome", {{"type", "Availability"}, {"time", 100}});
    data->SetTimeStamp("welcome", now - 70);
    // Of the 100 seconds, 70 have gone by since the time stamp that is kept under the product's
    // ID, which leaves 30. With 100 gone, nothing is left and the product is withdrawn.
    EXPECT_EQ(welcome->FeaturedProductData()->RemainingTimeAvailable(), 30);
    data->SetTimeStamp("welcome", now - 100);
    EXPECT_FALSE(welcome->IsAvailable());

    const auto once = Read<RealMoneyProductData>(R"({"id": "once", "products": [], "maxPurchases": 1})");
    EXPECT_TRUE(once->IsAvailable());
    // Purchases are counted as inventory items under the product's own ID, so one item reaches the
    // maximum of 1.
    data->AddInventoryItems("once", 1);
    EXPECT_FALSE(once->IsAvailable());

    // The product without featured data ranks lowest. A smaller order ranks higher, so 5 stands
    // below 1, and with equal orders the later end wins, 50 over 10.
    const std::array ascending{once, timed(-1, 90, 5), timed(-1, 10, 1), timed(-1, 50, 1)};
    for (size_t i = 1; i < ascending.size(); ++i) EXPECT_LT(ascending[i - 1]->CompareTo(ascending[i].get()), 0) << i;
}

TEST_F(Records, ALevelOfferIsMadeOnceAndOnlyCountsWhenItsPopupOpened) {
    constexpr auto OFFER = R"({"id": "cheer", "level": "L1", "popupID": "Generic_Popup"})";
    const auto offer = Read<LevelCompletedOfferData>(OFFER);
    // The level has not been won yet, so there is nothing to offer.
    EXPECT_FALSE(offer->NeedsToBeServed());
    data->SetLevelState("L1", LevelCompleteState::Won);
    EXPECT_FALSE(Read<LevelCompletedOfferData>(OFFER, {{"popupID", "Gone"}})->ServeOffer());
    EXPECT_TRUE(log.Contains("The offer cheer is missing it's popup Gone."));
    // The failed attempt was made under the same ID, so this shows that it was not recorded as
    // served.
    EXPECT_TRUE(offer->NeedsToBeServed());
    EXPECT_TRUE(offer->ServeOffer());
    EXPECT_FALSE(offer->NeedsToBeServed());
}

TEST_F(Records, TheAdBonusPaysWhatItsKindSays) {
    using enum LevelAdBonusData::AdBonusType;
    struct Case {
        LevelAdBonusData bonus;
        int64_t on301;
        const char* button;
    };
    // Payouts drop the fraction: 301 * 0.5 is 150.5 and pays 150, 301 * 0.125 is 37.625 and pays
    // 37, and a fixed 1499.9 pays 1499. The button formats its number by itself, so the same
    // 1499.9 reads +1,500. AdDouble and AdDisabled take no notice of their number, so the 0 still
    // doubles and the 9 pays nothing.
    const Case cases[] = {{LevelAdBonusData::CreateDefaultAdData(), 301, "Double Coins"},
                          {{AdDouble, 0}, 301, "Double Coins"},
                          {{AdPercent, 0.5f}, 150, "+50% Coins"},
                          {{AdPercent, 0.125f}, 37, "+12% Coins"},
                          {{AdStatic, 1499.9f}, 1499, "+1,500 Coins"},
                          {{AdDisabled, 9}, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.bonus.CalculateBonus(301), c.on301) << c.button;
        EXPECT_EQ(c.bonus.GetBonusButtonString(), c.button);
    }
}

TEST(CurrencyAmount, ScalesInFloatsAndRoundsHalvesToEven) {
    struct Case {
        int64_t amount;
        float scalar;
        int64_t scaled;
    };
    // 2.5 goes to 2 and 3.5 to 4, each to the even neighbour. The sign is dropped, so 100 * -1.5
    // gives 150. A float cannot hold 16,777,217 and makes it 16,777,216 even at a scale of 1, and
    // a result too large for the type stops at its maximum.
    for (auto c :
         {Case{5, 0.5f, 2}, {7, 0.5f, 4}, {100, -1.5f, 150}, {16'777'217, 1, 16'777'216}, {INT64_MIN, 2, INT64_MAX}}) {
        EXPECT_EQ(CurrencyAmount("coins", c.amount).ScaleCurrencyAmount(c.scalar), CurrencyAmount("coins", c.scaled));
    }
}

TEST(LevelReport, IsWrittenAsItWasRead) {
    const std::string text =
        R"({"level":"L1","fever_mode_occurances":2,"reward_cash":{"base":40,"tip":9},"customers_served":5,)"
        R"("ingredient_served":{"tea":3},"power_ups_used":1,"enabled_power_ups":["PowerUp_NoBurn"],"completeState":"Quit",)"
        R"("video_watched_to_continue":true,"ruleReports":[)"
        R"({"ruleType":"currency","limitType":"long","condition":"Victory","target":600,"achieved":750},)"
        R"({"ruleType":"time","limitType":"float","condition":"Limit","target":90.0,"achieved":61.5}],)"
        R"("time_taken":61.5,"isReplayLevel":true,"patienceTiers":{"Tier3":4,"None":1}})";
    // Whole texts are compared, so the order of the keys, their exact spelling and the .0 of 90.0
    // have to survive too.
    EXPECT_EQ(Json::Write(CreateSerializedObject<LevelReport>(Json::ParseRecord(text)).Serialize()), text);
}

TEST(LevelReport, ATieOfPatienceTiersGoesToTheHigher) {
    using enum LevelReport::PatienceTier;
    auto dominant = [](OrderedMap<LevelReport::PatienceTier, int> counts) {
        LevelReport report;
        report.patienceTierCounts = std::move(counts);
        return report.GetDominantPatienceTier();
    };
    // Tier1 is added last and has the same count, so neither the order of insertion nor a plain
    // first match decides.
    EXPECT_EQ(dominant({{Tier2, 3}, {Tier1, 3}}), Tier2);
    EXPECT_EQ(dominant({{None, 4}, {Tier3, 1}}), None);
    // A tier that is listed with a count of 0 still wins over None, which is the answer only when
    // it leads by count or nothing is listed.
    EXPECT_EQ(dominant({{Tier1, 0}}), Tier1);
    EXPECT_EQ(dominant({}), None);
}

} // namespace
