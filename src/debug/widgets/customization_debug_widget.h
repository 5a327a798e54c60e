#pragma once

#include <memory>
#include <vector>

#include "debug/debug_widget.h"

class ChefBodyData;
class ChefHeadData;
class Dropdown;

/// Chooses the chef's head and body from all the looks there are, whether the player owns them or not.
class CustomizationDebugWidget : public DebugWidget {
public:
    CustomizationDebugWidget(Ref<Dropdown> headDropdown, Ref<Dropdown> bodyDropdown)
        : headDropdown(std::move(headDropdown)), bodyDropdown(std::move(bodyDropdown)) {}

    /// Always shown.
    void Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) override;

    void HandleHeadUpdated(int index);
    void HandleBodyUpdated(int index);

private:
    Ref<Dropdown> headDropdown;
    std::vector<std::shared_ptr<ChefHeadData>> headData;
    Ref<Dropdown> bodyDropdown;
    std::vector<std::shared_ptr<ChefBodyData>> bodyData;
};
