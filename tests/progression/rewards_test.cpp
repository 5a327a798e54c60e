/*
 * Checks what rewards pay, how they are written back and how they describe themselves. Each reward
 * is built through ItemReward::DeserializeReward, from a short record or from JSON text, and is
 * then applied to a running game in world one. Payments are read from the player's currencies and
 * items, so the amounts expected here follow from the fixture's starting values.
 */
#include "content/core/tooltip_description.h"
#include "progression/progression_fixture.h"
#include "progression/rewards/item_reward.h"

using namespace testing;

namespace {

struct Rewards : ProgressionFixture {
    // A world has to be loaded as well, because a world token is counted under the current world's
    // id: "Key" becomes "one_KeyCount".
    Rewards() {
        StartServices();
        LoadWorld("one");
    }

    // For the forms that Make cannot express, such as old keys and nested rewards.
    static std::shared_ptr<ItemReward> Read(std::string_view json) {
        return ItemReward::DeserializeReward(Json::ParseRecord(json));
    }

    static std::shared_ptr<ItemReward> Make(const char* type, const char* id, int amount) {
        return ItemReward::DeserializeReward({{"rewardType", type}, {"rewardID", id}, {"rewardAmount", amount}});
    }
};

// With `true` an amount of 2 pays 4 for a currency or a power-up and 2 for the rest. The unknown
// power-up "gone" pays nothing but must call back all the same, or whoever waits for it would wait
// forever.
TEST_F(Rewards, OnlyCurrenciesAndPowerUpsDoubleAndEveryRewardCallsBack) {
    struct Case {
        const char *type, *id, *counted;
        int64_t gain;
    };
    for (const Case c : {Case{"currency", HARD, HARD, 4}, Case{"powerup", "PowerUp_NoBurn", "PowerUp_NoBurn", 4},
                         Case{"appliance", "one_pan", "one_pan", 2}, Case{"ingredient", "one_egg", "one_egg", 2},
                         Case{"worldToken", "Key", "one_KeyCount", 2}, Case{"powerup", "gone", "gone", 0}}) {
        SCOPED_TRACE(c.id);
        // The sum lets one check serve both currencies and items, and taking the difference later
        // cancels whatever was owned before.
        const int64_t before = Balance(c.counted) + Count(c.counted);
        int callbacks = 0;
        const auto reward = Make(c.type, c.id, 2);
        reward->ApplyReward(true, {this, [&] { ++callbacks; }});
        EXPECT_EQ(Balance(c.counted) + Count(c.counted) - before, c.gain);
        // Read straight after the call, with no frame run, so a single reward has to call back at
        // once.
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(reward->GetRewardID(), c.counted);
        EXPECT_TRUE(reward->GetRewardTooltip());
    }
}

TEST_F(Rewards, OneBelowZeroAsAnEditedSaveMayHoldTakesNothing) {
    for (const auto& [type, id, counted] : {std::tuple{"currency", SOFT, SOFT},
                                            {"powerup", "PowerUp_NoBurn", "PowerUp_NoBurn"},
                                            {"appliance", "one_pan", "one_pan"},
                                            {"worldToken", "Key", "one_KeyCount"}}) {
        SCOPED_TRACE(id);
        const int64_t before = Balance(counted) + Count(counted);
        Make(type, id, -1000)->ApplyReward(true);
        EXPECT_EQ(Balance(counted) + Count(counted), before);
    }
    // One message for each of the four types, so none of them can skip the check unnoticed.
    EXPECT_EQ(log.Count("an amount to add is never below zero"), 4);
}

TEST_F(Rewards, OldAndShortFormsAreWrittenBackInFull) {
    for (
        const auto& [read, written] : {
            // The weight of 5 is lost here but kept for the power-up below: the inner "reward"
            // record is what gets read, and it has no weight, which then becomes 1. A missing
            // amount becomes 1 too, as the appliance shows. An unknown type inside a multiReward
            // is logged and left out, and the others stay.
            std::pair(R"({"type": "currency", "weight": 5, "reward": {"currency": "c", "amount": 100}})",
                      R"({"rewardType":"currency","weight":1,"rewardID":"c","rewardAmount":100})"),
            std::pair(R"({"type": "powerup", "weight": 5, "powerupID": "p", "amount": 2})",
                      R"({"rewardType":"powerup","weight":5,"rewardID":"p","rewardAmount":2})"),
            std::pair(
                R"({"rewardType": "multiReward", "rewards": [{"rewardType": "hat"}, {"rewardType": "appliance", "rewardID": "a"}]})",
                R"({"rewardType":"multiReward","weight":1,"rewards":[{"rewardType":"appliance","weight":1,"rewardID":"a","rewardAmount":1}]})"),
        }) {
        EXPECT_EQ(Json::Write(Read(read)->Serialize()), written);
    }
    EXPECT_THAT(log.errors, ElementsAre("Unknown reward type: hat"));
}

TEST_F(Rewards, ARandomPowerUpSettlesAtItsFirstUse) {
    const auto reward = Make("powerup", "random", 1);
    // Asking for the id already counts as a use. All five payments and the written form must then
    // agree with it; a new draw each time could spread them over several power-ups.
    const std::string shown = reward->GetRewardID();
    for (int i = 0; i < 5; ++i) reward->ApplyReward(false);
    EXPECT_EQ(Count(shown), 5);
    EXPECT_EQ(reward->Serialize().Get<std::string>("rewardID"), shown);
}

TEST_F(Rewards, TheyDescribeThemselves) {
    EXPECT_EQ(Make("currency", SOFT, 1500)->GetRewardGainString(), R"(+<sprite name="Icon_Soft">1,500)");
    EXPECT_NE(Make("currency", SOFT, 1)->GetBonusTitle(), Make("currency", SOFT, 2)->GetBonusTitle());
    // Pan_2 is the sprite of the second upgrade level, the only one of the pan's levels that names
    // a file.
    EXPECT_EQ(Make("appliance", "one_pan", 1)->GetDisplaySprite().FileAddress(), "Pan_2");
    EXPECT_THAT(Make("worldToken", "Key", 1)->GetRewardTooltip()->Body(),
                HasSubstr(Data().GetTranslation("World_Diner_Name")));
}

TEST_F(Rewards, AMysteryRewardPaysOneByOneAndCallsBackOnce) {
    std::vector<int64_t> balanceAtCallback;
    Read(R"({"rewardType": "multiReward", "rewards": [
        {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 1},
        {"rewardType": "multiReward", "rewards": [{"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 10}]}]})")
        ->ApplyReward(true, {this, [&] { balanceAtCallback.push_back(Balance(HARD)); }});
    // Only the first part has been paid by now: 10 at the start and 1 doubled make 12. The nested
    // 10, doubled to 20, follows as time passes and brings the balance to 32, which is what the
    // single callback must see.
    EXPECT_EQ(Balance(HARD), 12);
    RunSeconds(1);
    EXPECT_THAT(balanceAtCallback, ElementsAre(32));
}

} // namespace
