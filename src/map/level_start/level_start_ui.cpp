/*
 * Runs the level start popup. `SetupLevelStartUI` has to come before the buttons are used: it
 * stores the level, the market controller and the start callback, then fills the displays. After
 * that the tabs switch pages through `SetUIState`, and `UpdateUI` brings the widgets in line with
 * the state. Play checks for a life, closes the popup and passes the level and the chosen
 * power-ups to the callback.
 */
#include "map/level_start/level_start_ui.h"

#include "app/pn_constants.h"
#include "content/world/level_data.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "engine/text/text.h"
#include "kitchen/power_ups/power_up_toggle.h"
#include "map/level_start/featured_ingredient_display.h"
#include "map/level_start/level_prizes.h"
#include "map/lists/level_recipe_display.h"
#include "progression/data_manager.h"

using namespace Corvane;

// Not a plain query: without a life it also makes the offer. The answer is false even then, so the
// caller has to ask again once the player has a life.
bool HasLifeOrIsOfferedOne() {
    const auto data = ServiceLocator::Get<DataManager>();
    if (data->CanStartALevel()) return true;
    data->TrySatisfyingDesire(PNConstants::PLAYER_LIVES_KEY);
    return false;
}

LevelStartStar::LevelStartStar(Ref<SceneObject> starObject, Ref<SceneObject> keyObject, Ref<SceneObject> gemObject)
    : starObject(std::move(starObject)), keyObject(std::move(keyObject)), gemObject(std::move(gemObject)) {}

// `isComplete` affects the star alone; the key and gem marks are worked out from the level.
void LevelStartStar::SetupForLevel(const LevelData& level, bool isComplete) {
    starObject->SetActive(isComplete);
    keyObject->SetActive(LevelPrizes::IncludeKey(level));
    gemObject->SetActive(LevelPrizes::IncludeGems(level));
}

void LevelStartUI::SetupLevelStartUI(const NodeData& selectedNode, int levelDataIndex, Ref<PopupController> market,
                                     LevelSelectDelegate onLevelStartSelected) {
    marketController = std::move(market);
    onLevelLoadSelected = std::move(onLevelStartSelected);
    const auto& world = ServiceLocator::Get<DataManager>()->CurrentWorld();
    // Needed before the calls below, since `SetUpPowerUps` and the displays work from
    // `selectedLevelData`.
    selectedLevelData = world->GetLevelByID(selectedNode.NodeLevels().at(levelDataIndex));

    SetUpStars(selectedNode);
    SetUpPowerUps();
    parts.levelNameDisplay->SetText(selectedLevelData->DisplayName());
    parts.levelRuleDisplay->DisplayAbstractLevelRules(selectedLevelData->Rules());
    parts.recipeInfo->InitializeRecipeDisplay(selectedLevelData);
    parts.featuredUIIngredientDisplay->SetupFeaturedRecipeDisplay(*selectedLevelData);

    // Assigned directly because `SetUIState` returns early when the state is already `Level`,
    // which would skip the refresh for a newly chosen level.
    currentState = UIState::Level;
    UpdateUI();
    uiInitialized = true;
}

void LevelStartUI::SetUpStars(const NodeData& node) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto& levelIDs = node.NodeLevels();
    // Goes over the slots and not the level ids, so spare slots get hidden. With three slots and a
    // node of two levels, the third finds no level and is switched off.
    for (size_t i = 0; i < parts.levelStars.size(); ++i) {
        LevelStartStar& star = *parts.levelStars[i];
        const auto level = i < levelIDs.size() ? data->CurrentWorld()->GetLevelByID(levelIDs[i]) : nullptr;
        star.Object().SetActive(level != nullptr);
        if (level) star.SetupForLevel(*level, data->IsLevelComplete(level->ID()));
    }
}

void LevelStartUI::SetUpPowerUps() {
    const auto& ids = selectedLevelData->PreLevelPowerups();
    // Hides the whole shelf when the level offers no power-ups, so no empty well is left on the
    // page.
    parts.powerupParent->SetActive(!ids.empty());
    for (size_t i = 0; i < parts.powerUpToggles.size(); ++i) {
        AbstractPowerUpToggle& toggle = *parts.powerUpToggles[i];
        toggle.Object().SetActive(i < ids.size());
        if (i >= ids.size()) continue;
        toggle.Populate(ids[i]);
        toggle.SetRecommendedBanner(ids[i] == selectedLevelData->RecommendedBooster());
    }
}

void LevelStartUI::UpdateUI() {
    parts.levelInfo->SetActive(currentState == UIState::Level);
    parts.recipeInfo->Object().SetActive(currentState == UIState::Recipe);
    const auto upgrades = ServiceLocator::Get<DataManager>()->HasRecommendedMarketUpgradesInCurrentWorld();
    parts.purchasabilityNotificationIcon->SetActive(upgrades != DataManager::Purchasability::None);
    parts.featuredUIIngredientDisplay->UpdateUI();
}

void LevelStartUI::EnableStep() {
    // Before setup there is no level to show, so being enabled then must not refresh anything.
    if (uiInitialized) UpdateUI();
}

void LevelStartUI::SetUIState(UIState state) {
    if (state == currentState) return;
    currentState = state;
    UpdateUI();
}

void LevelStartUI::HandleLevelToggleStateChange(bool on) {
    if (on) SetUIState(UIState::Level);
}

void LevelStartUI::HandleRecipeToggleStateChange(bool on) {
    if (on) SetUIState(UIState::Recipe);
}

void LevelStartUI::HandlePlayButton() {
    if (!HasLifeOrIsOfferedOne()) return;
    // The chosen power-ups are read here, when Play is pressed, and kept in the callback, so they
    // don't depend on the toggles once the popup closes. Clearing `uiInitialized` stops
    // `EnableStep` from refreshing until the next setup.
    const Action launch(this, [this, powerUps = SelectedPowerUps(parts.powerUpToggles)] {
        uiInitialized = false;
        onLevelLoadSelected(selectedLevelData, false, powerUps);
    });
    parts.popupComponent->ClosePopup(launch);
}
