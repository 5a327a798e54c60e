#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/debug_widget.h"

class Dropdown;
class Text;
class WorldData;

/// Opens any level of the current world, reached or not, marks one won or not, and switches worlds. Its list of
/// levels follows the world that is loaded.
class LevelLoadDebugWidget : public DebugWidget {
public:
    static constexpr auto NO_LEVEL_SELECTED = "Select a level";

    struct Parts {
        Ref<Dropdown> levelSelector;
        Ref<Text> levelStateText;
        Ref<Dropdown> worldSelector;
    };

    explicit LevelLoadDebugWidget(Parts parts) : DebugWidget(WidgetType::Map), parts(std::move(parts)) {}

    void Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) override;

    void HandleLevelValueChange(int index);
    // These three do nothing while no level or world is chosen.
    void HandleLoadLevelButton();
    void HandleToggleCompleteButton();
    void HandleLoadWorldButton();

private:
    /// Those of the current world, with no level chosen.
    void ListWorldsAndLevels();
    void HandleWorldLoaded(const std::shared_ptr<WorldData>&) { ListWorldsAndLevels(); }
    std::string SelectedLevel() const;

    Parts parts;
    std::vector<std::string> currentLevelList;
};
