/*
 * Checks the kitchen screen as a player meets it: buttons are tapped by name or path, and labels
 * are read back as text. The recipe bar, the closed sign, the instruction page and the pause menu
 * are each compared with the state of the controller behind them. Opening the pause menu stops the
 * time scale, and a chosen power-up takes effect on resuming.
 */
#include "content/market/ingredient_data.h"
#include "engine/core/time.h"
#include "kitchen/hud/kitchen_ui_closed_sign_controller.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/power_up_timer.h"
#include "kitchen/recipes/kitchen_recipe_instruction_display.h"
#include "kitchen/recipes/recipe_instruction_layout.h"
#include "screen_fixture.h"

namespace {

using Kitchen = KitchenScreenFixture;

// A hidden bar reads as an empty string, so a dish it showed earlier cannot satisfy a check.
std::string DishOnBar(const Kitchen& kitchen) {
    const auto& bar = kitchen->KitchenUI()->GetParts().kitchenRecipeDisplay;
    return bar->BarIsVisible() ? bar->CurrentDisplayedIngredient()->ID() : "";
}

bool SaysClosed(const Kitchen& kitchen) {
    return kitchen->KitchenUI()->GetParts().closedSign->IsDisplaying();
}

} // namespace

TEST(Hud, RecipeBarFollowsATappedCustomerAtOnceUntilSheWalksOut) {
    Kitchen kitchen({.orders = {"fried", "ab"}, .seats = 2});
    ASSERT_TRUE(kitchen.RunUntil([&] { return kitchen->SeatedCustomerCount() == 2; }));
    kitchen.RunSeconds(3);
    // No third customer may arrive, as she could take over the bar once the tapped one has left.
    kitchen->SetCustomerSpawnState(false);
    const CustomerPtr neediest = kitchen->GetCustomerWithTheLeastPatience();
    const auto seated = kitchen->GetSeatedCustomers();
    // The bar has to show someone other than the neediest customer, or the tap would make no
    // visible difference.
    const CustomerPtr tapped = seated[0] == neediest ? seated[1] : seated[0];

    kitchen->KitchenUI()->SetOverrideCustomer(tapped);
    EXPECT_EQ(DishOnBar(kitchen), "ab") << "at once";
    kitchen.RunFrames();
    // Checked again after an update, which could otherwise put the neediest customer's dish back.
    EXPECT_EQ(DishOnBar(kitchen), "ab");

    tapped->SetPatience(0);
    kitchen.RunSeconds(4);
    // With the tapped customer gone, the bar falls back to the one who is left.
    EXPECT_EQ(DishOnBar(kitchen), "fried");
}

TEST(Hud, ClosedSignComesDownWhenCustomersMayComeAgain) {
    // There are two ways back into play: buying the continue, or declining it and then retrying.
    for (const Names& taps : {Names{"Button - Buy"}, Names{"Button - Decline", "Button - Retry"}}) {
        SCOPED_TRACE(taps.back());
        // The second customer uses up the limit of 2, so the sign goes up with one of three
        // served.
        Kitchen kitchen({.rules = {Kitchen::Rule("served", "Victory", 3), Kitchen::Rule("seated", "Limit", 2)}});
        kitchen.Serve();
        ASSERT_TRUE(kitchen.RunUntil([&] { return kitchen.continuesOffered == 1; }));
        EXPECT_TRUE(SaysClosed(kitchen));
        EXPECT_EQ(kitchen.TextAt("Queue/Value"), "No one in line");
        EXPECT_EQ(kitchen.TextAt("Served/Bar/Label"), "1/3");

        for (const std::string& button : taps) kitchen.Tap(button);
        ASSERT_TRUE(kitchen.RunUntil(KitchenController::IsPlaying));
        EXPECT_FALSE(SaysClosed(kitchen));
        EXPECT_NE(kitchen.TextAt("Queue/Value"), "No one in line");
    }
}

TEST(Hud, InstructionsBecomeOneViewForEachToken) {
    Kitchen kitchen({});
    const auto display = BuildRecipeInstruction(SceneObject::Create("Page"), "Recipe", 80, 800);
    // Shown first so that the next call has something to replace. A view left over from it would
    // appear as an extra "Ing" in the list.
    display->DisplayRecipe("[tea]");
    display->DisplayRecipe("[a]  + [b] > (mixer) = [ab]\n* (urn) = [tea]\n");
    kitchen.RunFrames();

    std::string views;
    for (const auto& view : display.Object().Child(0).Children()) views += view->Name().substr(0, 3) + " ";
    // The line break between the steps becomes a divider, but the one at the end does not, and the
    // double space adds nothing. The unknown "*" is logged and skipped, while the rest of its line
    // is still shown.
    EXPECT_EQ(views, "Ing Plu Ing Arr App Equ Ing Div App Equ Ing ");
    EXPECT_THAT(std::exchange(kitchen.log.errors, {}),
                testing::ElementsAre(testing::HasSubstr("Unrecognized token: *")));
}

TEST(PauseMenu, ChosenPowerUpIsUsedOnceOnResumingAndThePickedDishStaysOnTheBar) {
    Kitchen kitchen({.orders = {"fried", "ab"}, .more = {{"validBoosters", Names{"PowerUp_NoBurn"}}}});
    Kitchen::Data().SetInventoryItemCount("PowerUp_NoBurn", 3);
    kitchen.Tap("Button - Pause");
    EXPECT_EQ(Time::TimeScale(), 0);
    // The level allows one booster, so the second place cannot be chosen.
    EXPECT_FALSE(Kitchen::CanTap("PowerUp2/Toggle"));
    kitchen.Tap("/ab");
    kitchen.Tap("PowerUp1/Toggle");
    // The label already counts the chosen one as gone, 3 - 1 = 2, while the game is still paused.
    EXPECT_EQ(kitchen.TextAt("PowerUp1/Toggle/Face/Count/Amount"), "2");

    kitchen.Tap("Button - Resume");
    ASSERT_TRUE(kitchen.RunUntil(KitchenController::IsPlaying));
    kitchen.RunFrames();
    EXPECT_TRUE(kitchen->GetPowerUpTimer("PowerUp_NoBurn")->IsActive());
    EXPECT_EQ(DishOnBar(kitchen), "ab");

    // Goes through the menu again while the power-up is active. The count below stays at 2, so no
    // second one is spent.
    for (const char* path : {"Button - Pause", "PowerUp1/Toggle", "Button - Resume"}) kitchen.Tap(path);
    EXPECT_TRUE(KitchenController::IsPlaying());
    EXPECT_EQ(Kitchen::Data().GetInventoryItemCount("PowerUp_NoBurn"), 2);
}

TEST(PauseMenu, QuittingTakesALifeOnlyWhenThereIsOneToLose) {
    struct Case {
        int64_t lives;
        bool infinite;
        int64_t left;
    };
    // A life is taken when there is one, the count does not drop below 0, and infinite lives leave
    // the 4 untouched.
    for (const Case c : {Case{4, false, 3}, Case{0, false, 0}, Case{4, true, 4}}) {
        SCOPED_TRACE(Format("{0} lives, infinite: {1}", c.lives, c.infinite));
        Kitchen kitchen({});
        Kitchen::Data().SetInventoryItemCount("lives", c.lives);
        if (c.infinite) Kitchen::Data().AddInfiniteLiveTime(600);

        // Answering no must end nothing and leave the menu open, which is why the next round
        // starts at Quit and not at Pause.
        for (const char* path : {"Button - Pause", "Button - Quit", "Button - Negative"}) kitchen.Tap(path);
        EXPECT_TRUE(kitchen.reports.empty());
        for (const char* path : {"Button - Quit", "Button - Positive"}) kitchen.Tap(path);

        ASSERT_EQ(kitchen.reports.size(), 1u);
        EXPECT_EQ(kitchen.reports[0]->CompleteState(), LevelCompleteState::Quit);
        EXPECT_EQ(Kitchen::Data().GetInventoryItemCount("lives"), c.left);
        // Pausing had set the scale to 0, and quitting from the menu has to restore it for
        // whatever comes next.
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}
