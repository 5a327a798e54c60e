/*
 * Lets a tester open a world or a level and switch a level between won and incomplete. Setup fills
 * the two drop-downs and subscribes to level choices and loaded worlds. The level buttons go
 * through SelectedLevel, which maps the drop-down's index to an id in currentLevelList, so that
 * list and the options have to be replaced together. Loading needs the map controller, while
 * toggling needs only the player's data.
 */
#include "debug/widgets/level_load_debug_widget.h"

#include "content/rules/level_report.h"
#include "content/world/world_data.h"
#include "debug/debug_menu_controller.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/controls/dropdown.h"
#include "map/scene/map_scene_controller.h"
#include "progression/data_manager.h"

namespace {

void HideMenu() {
    // The widget can also stand on a development panel, so there may be no menu to close.
    if (const auto menu = DebugMenuController::Instance()) menu->Close();
}

} // namespace

void LevelLoadDebugWidget::Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) {
    DebugWidget::Setup(std::move(mapController), std::move(kitchenController));
    ListWorldsAndLevels();
    // Setup may run more than once, and removing first keeps each handler subscribed once.
    parts.levelSelector->OnValueChanged.Remove(this, &LevelLoadDebugWidget::HandleLevelValueChange);
    parts.levelSelector->OnValueChanged.Add(this, &LevelLoadDebugWidget::HandleLevelValueChange);
    Data().OnWorldLoaded.Remove(this, &LevelLoadDebugWidget::HandleWorldLoaded);
    Data().OnWorldLoaded.Add(this, &LevelLoadDebugWidget::HandleWorldLoaded);
}

void LevelLoadDebugWidget::ListWorldsAndLevels() {
    const auto& currentWorld = Data().CurrentWorld();
    std::vector<std::string> worldIDs;
    int current = -1;
    for (const auto& world : Data().GetLoadedWorldData(true)) {
        // The size before the push is the index that this world is about to get. If the current
        // world comes third, this gives 2; with no match it stays -1.
        if (currentWorld && world->ID() == currentWorld->ID()) current = int(worldIDs.size());
        worldIDs.push_back(world->ID());
    }
    parts.worldSelector->SetOptions(std::move(worldIDs));
    parts.worldSelector->SetValueWithoutNotify(current);

    currentLevelList = currentWorld ? currentWorld->GetLevelIDs() : std::vector<std::string>{};
    parts.levelSelector->SetOptions(currentLevelList);
    // The old index could point at a different level in the new list, so the choice is cleared. No
    // handler is notified, so the state text is reset by hand below.
    parts.levelSelector->SetValueWithoutNotify(-1);
    parts.levelStateText->SetText(NO_LEVEL_SELECTED);
}

void LevelLoadDebugWidget::HandleLevelValueChange(int) {
    const std::string levelID = SelectedLevel();
    if (levelID.empty()) return parts.levelStateText->SetText(NO_LEVEL_SELECTED);
    parts.levelStateText->SetText(Data().IsLevelComplete(levelID) ? "Won" : "Incomplete");
}

void LevelLoadDebugWidget::HandleLoadLevelButton() {
    const std::string levelID = SelectedLevel();
    if (levelID.empty() || !activeMapController) return;
    const auto& world = Data().CurrentWorld();
    // The id comes from a list made earlier, so it is looked up again in the world that is current
    // now.
    const auto level = world ? world->GetLevelByID(levelID) : nullptr;
    if (!level) return Log::Error("Level ID {0} is not valid for this world.", levelID);
    activeMapController->LoadLevel(level, false, {});
    HideMenu();
}

void LevelLoadDebugWidget::HandleToggleCompleteButton() {
    const std::string levelID = SelectedLevel();
    if (levelID.empty()) return;
    using enum LevelCompleteState;
    Data().SetLevelState(levelID, Data().IsLevelComplete(levelID) ? Incomplete : Won);
    // Setting the state does not change the drop-down's value, so the handler is called directly
    // to refresh the text.
    HandleLevelValueChange(parts.levelSelector->Value());
}

void LevelLoadDebugWidget::HandleLoadWorldButton() {
    const std::string worldID = parts.worldSelector->SelectedOption();
    if (worldID.empty() || !activeMapController) return;
    HideMenu();
    activeMapController->LoadNewWorld(worldID, WorldLoadAction::None);
}

// An empty string stands for no valid choice, and the callers check for it before they use the id.
std::string LevelLoadDebugWidget::SelectedLevel() const {
    const int index = parts.levelSelector->Value();
    return index >= 0 && size_t(index) < currentLevelList.size() ? currentLevelList[size_t(index)] : std::string();
}
