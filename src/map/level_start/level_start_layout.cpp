/*
 * Builds the widgets of the popup shown before a level and wires their events to `LevelStartUI`.
 * `BuildLevelStart` fills one `LevelStartUI::Parts` as it goes: `LevelView` adds the page with the
 * dish, stars, rules and power-ups, and the recipe page and the buttons follow. The component
 * takes those parts by value, so it is added only after they are all assigned, and the event
 * handlers are attached to it last. What depends on the chosen level is filled in later by
 * `LevelStartUI::SetupLevelStartUI`.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "map/level_start/featured_ingredient_display.h"
#include "map/level_start/level_start_pieces.h"
#include "map/level_start/level_start_ui.h"
#include "map/lists/list_layouts.h"

using namespace Corvane;

namespace {

// Toggles are built once for this many slots. `SetUpPowerUps` hides the ones a level doesn't need,
// and ids past the last slot are not shown: with six ids, the fifth and sixth get no toggle.
constexpr size_t POWER_UP_SLOTS = 4;

Ref<FeaturedUIIngredientDisplay> FeaturedDish(kit::Node parent) {
    const kit::Node card = kit::Card(parent, "Featured", kit::CardStyle::Gold).Size(440, 618);
    kit::Label(card, "LevelStart_Featured", kit::CAPTION).Size(380, 48).At(kit::TOP, {0, -28});
    const kit::Node stage = kit::Box(card, "Stage").Size(420, 420).CentredAt(kit::CENTRE, {0, 28});
    kit::Sunburst(stage, 420);
    kit::Medallion(stage, "Plate", 320);
    const auto dish = kit::Picture(stage, "Dish").Size(230, 230);
    kit::Sparkles(stage, {340, 340});
    const kit::Node sticker = kit::Sticker(stage, "New", "LevelStart_New").CentredAt(kit::TOP_RIGHT, {-84, -92});
    const auto name = kit::Value(card, "Name", kit::HEADING).Size(390, 120).At(kit::BOTTOM, {0, 30});
    // The animator sits on the stage, which holds the plate, the dish and the sticker. The name
    // hangs from the card itself, outside the animated part.
    return card->AddComponent<FeaturedUIIngredientDisplay>(dish, name, AddAnimator(stage, "featured_dish"), sticker);
}

// The won star, key and gem are children of the empty star. Hiding the slot therefore hides all of
// them, while hiding just the won star leaves the empty one in view. `number` is used for the
// object's name alone.
Ref<LevelStartStar> Star(kit::Node row, int number) {
    const kit::Node slot = kit::Icon(row, "StarEmpty", 156).Named("Star" + std::to_string(number));
    const kit::Node star = kit::Icon(slot, "Star", 156).Named("Won").Animated(kit::POP);
    const kit::Node key = kit::Icon(slot, "Key", 80).Named("Key").CentredAt(kit::BOTTOM_RIGHT, {-28, 30});
    const kit::Node gem = kit::Icon(slot, "Hard", 72).Named("Gem").CentredAt(kit::BOTTOM_LEFT, {30, 30});
    return slot->AddComponent<LevelStartStar>(star, key, gem);
}

Ref<AbstractLevelRuleDisplay> Rules(kit::Node parent) {
    const kit::Node row = kit::Row(parent, "Rules", {.spacing = 16});
    const kit::Node goal = level_start::RuleCard(row, "Goal", "LevelStart_Goal");
    const kit::Node limit = level_start::RuleCard(row, "Limit", "LevelStart_Limit");
    const kit::Node avoid = level_start::RuleCard(row, "Avoid", "LevelStart_Avoid");
    // The goal and limit cards carry text, while the third carries signs, so its panel is paired
    // with `restrictions` instead of a description.
    return row->AddComponent<AbstractLevelRuleDisplay>(AbstractLevelRuleDisplay::Parts{
        .goalDescriptionPanel = goal,
        .goalDescription = level_start::RuleText(goal),
        .limitDescriptionPanel = limit,
        .limitDescription = level_start::RuleText(limit),
        .modifierDescriptionPanel = avoid,
        .restrictions = level_start::RestrictionSigns(avoid),
    });
}

void LevelView(kit::Node view, LevelStartUI::Parts& parts) {
    parts.levelInfo = view;
    parts.featuredUIIngredientDisplay = FeaturedDish(view);

    const kit::Node column = kit::Column(view, "Details").Width(808);
    const kit::Node stars = kit::Row(column, "Stars", {.spacing = 56});
    // The order matters: `SetUpStars` matches `levelStars[i]` with the node's level at index i, so
    // "Star1" stands for index 0.
    for (int i = 1; i <= PNConstants::LEVELS_PER_NODE; ++i) parts.levelStars.push_back(Star(stars, i));
    parts.levelRuleDisplay = Rules(column);

    const auto shelf = level_start::PowerUps(column, POWER_UP_SLOTS);
    parts.powerupParent = shelf.root;
    parts.powerUpToggles = shelf.toggles;
}

Ref<AnimatedPopup> BuildLevelStart(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.width = 1400, .height = 930, .closeButton = true});
    LevelStartUI::Parts parts;
    parts.levelNameDisplay = dialog.title;
    LevelView(kit::Row(dialog.body, "Level").Fill(), parts);
    // This page shares the dialog's body with the "Level" page. `UpdateUI` keeps just one of the
    // two active, according to the current state.
    parts.recipeInfo = BuildLevelRecipeDisplay(dialog.body, "Recipes").Fill();

    const kit::Node tabs = kit::TabBar(dialog.buttons).Width(560);
    const auto levelTab = kit::Tab(tabs, "Tab - Level", "LevelStart_Level", "Star");
    const auto recipeTab = kit::Tab(tabs, "Tab - Recipes", "LevelStart_Recipes", "Book");
    kit::Spacer(dialog.buttons);
    const auto market = kit::Button(dialog.buttons, "Button - Market", "Map_Market", kit::Tone::Gold, "Upgrade");
    parts.purchasabilityNotificationIcon = kit::NotificationDot(kit::FaceOf(market)).Object();
    parts.playButton = kit::Button(dialog.buttons, "Button - Play", "Map_Play", kit::Tone::Go, "Play").Width(340);

    // Must be set before the component below receives the parts, because `HandlePlayButton` closes
    // the popup through it.
    parts.popupComponent = MakePopup<AnimatedPopup>(root);
    const auto screen = root->AddComponent<LevelStartUI>(parts);
    // A tab reports being switched off as well as on. The handlers ignore the former, so moving
    // between tabs changes the page once.
    levelTab->OnValueChanged.Add(screen, &LevelStartUI::HandleLevelToggleStateChange);
    recipeTab->OnValueChanged.Add(screen, &LevelStartUI::HandleRecipeToggleStateChange);
    market->OnClick.Add(screen, &LevelStartUI::HandleUpgradeButton);
    parts.playButton->OnClick.Add(screen, &LevelStartUI::HandlePlayButton);
    kit::ClosesPopup(dialog.close);
    return parts.popupComponent;
}

} // namespace

Template<AnimatedPopup> LevelStartPopupTemplate() {
    return {"Popup_LevelStart", BuildLevelStart};
}
