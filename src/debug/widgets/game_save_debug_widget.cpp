/*
 * Lists the prepared saves and, on request, writes the chosen one over the player's save file and
 * loads it. Setup reads the whole text of each save into memory, so the button only needs the
 * index in the drop-down. The names and the saves keep the same order, which that index relies on.
 */
#include "debug/widgets/game_save_debug_widget.h"

#include <filesystem>

#include "content/world/world_data.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/controls/dropdown.h"
#include "map/scene/map_scene_controller.h"
#include "progression/data_manager.h"
#include "progression/save/save_file.h"

namespace {

std::vector<GameSaveDebugWidget::SaveAsset> ReadSaveAssets() {
    std::vector<GameSaveDebugWidget::SaveAsset> saves;
    for (const std::string& file : Assets::ListData(GameSaveDebugWidget::RESOURCE_SAVE_FILES)) {
        auto text = Assets::ReadData(std::string(GameSaveDebugWidget::RESOURCE_SAVE_FILES) + "/" + file);
        // A file that cannot be read is left out before the names are made, so the indices still
        // match. The name drops the extension: "late.json" is listed as "late".
        if (text) saves.push_back({std::filesystem::path(file).stem().string(), std::move(*text)});
    }
    return saves;
}

} // namespace

void GameSaveDebugWidget::Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) {
    DebugWidget::Setup(std::move(mapController), std::move(kitchenController));
    const int chosen = saveFileDropdown->Value();
    saveFileList = ReadSaveAssets();
    std::vector<std::string> names;
    for (const SaveAsset& save : saveFileList) names.push_back(save.name);
    saveFileDropdown->SetOptions(std::move(names));
    if (chosen >= 0) saveFileDropdown->SetValueWithoutNotify(chosen);
}

void GameSaveDebugWidget::HandleLoadButtonSelected() {
    const int chosen = saveFileDropdown->Value();
    if (chosen < 0 || size_t(chosen) >= saveFileList.size()) {
        return Log::Warning("There is no save in {0} to load.", RESOURCE_SAVE_FILES);
    }
    // The file has to be written before Load is called. When writing fails, the method stops here
    // and the progress in memory is not reloaded.
    if (const FileResult written = Files::Write(SaveFile::Path(), saveFileList[size_t(chosen)].text); !written) {
        return Log::Error("Cannot write the save: {0}", written.error);
    }
    Data().Load();
    // Moves an open map to the world that is current after the load.
    if (activeMapController && Data().CurrentWorld()) {
        activeMapController->LoadNewWorld(Data().CurrentWorld()->ID(), WorldLoadAction::None);
    }
}
