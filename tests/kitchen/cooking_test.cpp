/*
 * Tests appliances through a chef who uses them: what goes in, what comes back to the hands, when
 * cooking starts and when food burns. Inputs are mostly placed straight into a slot, then the
 * chef's hands are filled and the slot is used once. The output exists from the moment cooking
 * starts, so an output ID alone does not show that a dish is ready. Burning depends on elapsed
 * time, on player flags and on global state such as the time scale and the tutorial switch.
 */
#include "engine/core/time.h"
#include "kitchen_fixture.h"
#include "tutorials/tutorial_manager.h"

using State = ApplianceInstance::ApplianceState;

namespace {

// Casting to a reference throws std::bad_cast when the slot holds another kind of appliance, so a
// wrong slot fails the test at this point.
RecipeAppliance& Cooker(const ApplianceSlot& slot) {
    return dynamic_cast<RecipeAppliance&>(*slot.Instance());
}

// An empty string stands for no output, which lets the tables below compare it like any other ID.
std::string Output(const ApplianceSlot& slot) {
    const IngredientPtr& output = slot.Instance()->OutputIngredient();
    return output ? output->IngredientID() : "";
}

// Adds inputs without the chef, so that none of the exchange rules apply. A failed assertion
// leaves this helper but not the calling test. The hands are emptied at the end, so whatever the
// chef should hold has to be set after this call.
void Fill(KitchenFixture& kitchen, ApplianceSlot& slot, const Names& inputs) {
    for (const std::string& id : inputs) {
        ASSERT_TRUE(Cooker(slot).AddIngredient(std::make_shared<IngredientInstance>(id, false))) << id;
    }
    kitchen.Hold({});
}

} // namespace

TEST(RecipeAppliance, ExchangesItemsWithTheChef) {
    struct Case {
        const char* name;
        Names inside, held;
        bool succeeds;
        Names insideAfter, heldAfter;
        const char* cooking;
    };
    // The chef has two hands, which decides the last three cases. With b and d inside, a joins b
    // to make ab, and d moves into the hand that a has left. With c and tea in hand, taking c
    // would push out both b and d; together with the tea that makes three items for two hands, so
    // nothing moves.
    const Case cases[] = {
        {"an input that two recipes share waits", {}, {"a"}, true, {"a"}, {}, ""},
        {"the last input starts it", {"a"}, {"b"}, true, {}, {}, "ab"},
        {"both hands go in at once", {}, {"c", "a"}, true, {}, {}, "ac"},
        {"what is of no use stays in the hand", {}, {"tea", "a"}, true, {"a"}, {"tea"}, ""},
        {"empty hands take the first input back", {"b", "d"}, {}, true, {"d"}, {"b"}, ""},
        {"so does a free hand beside a useless item", {"d"}, {"tea"}, true, {}, {"tea", "d"}, ""},
        {"two useless items change nothing", {"d"}, {"tea", "ash"}, false, {"d"}, {"tea", "ash"}, ""},
        {"inputs make way for a whole recipe", {"b", "d"}, {"a", "tea"}, true, {}, {"tea", "d"}, "ab"},
        {"an input makes way for part of one", {"d"}, {"c"}, true, {"c"}, {"d"}, ""},
        {"but not if three items would be left over", {"b", "d"}, {"c", "tea"}, false, {"b", "d"}, {"c", "tea"}, ""},
    };
    KitchenFixture kitchen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one kitchen, so a dish started by the previous case has to be cleared
        // away first.
        kitchen.Mixer().Instance()->ResetAppliance();
        Fill(kitchen, kitchen.Mixer(), c.inside);
        kitchen.Hold(c.held);
        EXPECT_EQ(kitchen.Use(kitchen.Mixer()), c.succeeds);
        // Inputs leave the list as soon as they start to cook, which is why it is empty wherever a
        // dish is expected.
        EXPECT_EQ(IDsOf(Cooker(kitchen.Mixer()).GetCurrentIngredients()), c.insideAfter);
        EXPECT_THAT(kitchen.Held(), testing::UnorderedElementsAreArray(c.heldAfter));
        EXPECT_EQ(Output(kitchen.Mixer()), c.cooking);
    }
}

TEST(RecipeAppliance, HandsBackAnOutputThatItCouldUseButIsTooBusyFor) {
    KitchenFixture kitchen;
    Fill(kitchen, kitchen.Mixer(), {"a"});
    // Fried is also an input of this mixer. When b completes ab, the finished fried has to go to
    // the hand that b left, not back in as an input.
    kitchen.Mixer().Instance()->ForceAddCookedItem("fried");
    kitchen.Hold({"b"});
    EXPECT_TRUE(kitchen.Use(kitchen.Mixer()));
    EXPECT_EQ(Output(kitchen.Mixer()), "ab");
    EXPECT_EQ(kitchen.Held(), Names{"fried"});
}

TEST(RecipeAppliance, CooksTheNextDishWhenTheLastIsTakenAndAddsUpItsValue) {
    KitchenFixture kitchen;
    Fill(kitchen, kitchen.Mixer(), {"a", "b"});
    EXPECT_FALSE(kitchen.Use(kitchen.Mixer())) << "while it cooks";
    kitchen.RunSeconds(1.2f);
    // New inputs are accepted while a finished dish still occupies the output, but they wait there
    // until it is taken.
    Fill(kitchen, kitchen.Mixer(), {"a", "c"});
    EXPECT_EQ(Output(kitchen.Mixer()), "ab");

    EXPECT_TRUE(kitchen.Use(kitchen.Mixer()));
    EXPECT_EQ(kitchen.Chef().GetOldestItem()->IngredientValue(), 5 + 10 + 20);
    // Taking ab frees the output, and ac starts within the same call, with no frame in between.
    EXPECT_EQ(Output(kitchen.Mixer()), "ac");
    EXPECT_TRUE(kitchen.Mixer().Instance()->IsCooking());
}

TEST(Burning, IsHeldOffByEverythingThatShouldHoldIt) {
    struct Case {
        const char* name;
        std::function<void(KitchenFixture&)> act;
        const char* output;
    };
    // The first case is the control: it shows that food left alone does burn between 5.5 s and 7.5
    // s. Without it, the other cases could pass because nothing burns at all.
    const Case cases[] = {
        {"nothing", [](KitchenFixture&) {}, "ash"},
        {"a pause", [](KitchenFixture&) { Time::SetTimeScale(0); }, "fried"},
        {"a tutorial", [](KitchenFixture&) { TutorialManager::SetInTutorial(true); }, "fried"},
        {"the power-up", [](KitchenFixture& k) { k.UsePowerUp(KitchenController::NO_BURN); }, "fried"},
        {"a continue", [](KitchenFixture& k) { k.Pan().Instance()->ResetBurnProgress(); }, "fried"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new kitchen for each case, since an action's effect must not carry over into the next.
        KitchenFixture kitchen;
        Fill(kitchen, kitchen.Pan(), {"a"});
        kitchen.RunSeconds(5.5f);
        c.act(kitchen);
        kitchen.RunSeconds(2);
        EXPECT_EQ(Output(kitchen.Pan()), c.output);
    }
}

TEST(Burning, NeverStartsForFoodThatWasReadyBeforeItWasTaught) {
    KitchenFixture kitchen({.flags = {}});
    Fill(kitchen, kitchen.Pan(), {"a"});
    kitchen.RunSeconds(3);
    // Teaching burning comes too late for food that is already done, so 10 s more leave it as it
    // is.
    kitchen.Data().SetPlayerFlag("BurnEnabled");
    kitchen.RunSeconds(10);
    EXPECT_EQ(Output(kitchen.Pan()), "fried");
}

TEST(PowerUps, NoBurnRescuesBurntFoodAndInstantCookTakesNoTime) {
    KitchenFixture kitchen;
    Fill(kitchen, kitchen.Pan(), {"a"});
    kitchen.RunSeconds(7);
    EXPECT_TRUE(kitchen->LevelFlags().contains("burn"));
    kitchen.UsePowerUp(KitchenController::NO_BURN);
    EXPECT_EQ(Output(kitchen.Pan()), "fried");
    // The rescued food has its value back as well, not just its ID.
    EXPECT_EQ(kitchen.Pan().Instance()->OutputIngredient()->IngredientValue(), 10);

    kitchen.UsePowerUp(KitchenController::INSTANT_COOK);
    Fill(kitchen, kitchen.Mixer(), {"a", "b"});
    // The mixer gets no cooking time here, so the state can be reached only through the power-up.
    kitchen.RunFrames();
    EXPECT_EQ(kitchen.Mixer().Instance()->CurrentApplianceState(), State::CookingComplete);
}

TEST(ReadyMadeAppliance, StartsFullAndRefillsAfterEachPickUp) {
    KitchenFixture kitchen;
    kitchen.Hold({"tea", "a"});
    EXPECT_FALSE(kitchen.Use(kitchen.Urn()));
    EXPECT_EQ(kitchen.Held(), (Names{"tea", "a"})) << "full hands do not put the tea down here";

    kitchen.Hold({});
    EXPECT_TRUE(kitchen.Use(kitchen.Urn()));
    kitchen.RunSeconds(2.5f);
    // The refill takes more than 2.5 s and at most 3.5 s. An attempt in between fails and does not
    // set it back.
    EXPECT_FALSE(kitchen.Use(kitchen.Urn()));
    kitchen.RunSeconds(1);
    EXPECT_TRUE(kitchen.Use(kitchen.Urn()));
    EXPECT_EQ(kitchen.Held(), (Names{"tea", "tea"}));
}
