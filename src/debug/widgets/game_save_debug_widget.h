#pragma once

#include <string>
#include <vector>

#include "debug/debug_widget.h"

class Dropdown;

/// Replaces the player's save with one of the prepared saves of "QA/Saves", and reloads it.
class GameSaveDebugWidget : public DebugWidget {
public:
    static constexpr auto RESOURCE_SAVE_FILES = "QA/Saves";

    struct SaveAsset {
        std::string name;
        std::string text;
    };

    explicit GameSaveDebugWidget(Ref<Dropdown> saveFileDropdown)
        : DebugWidget(WidgetType::Map), saveFileDropdown(std::move(saveFileDropdown)) {}

    void Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) override;
    /// With no save chosen, or none to choose from, nothing happens.
    void HandleLoadButtonSelected();

private:
    Ref<Dropdown> saveFileDropdown;
    std::vector<SaveAsset> saveFileList;
};
