/*
 * Fills two drop-downs with the chef's heads and bodies, and saves the player's pick as the
 * current look. Setup fetches the looks, Fill sorts and lists them, and the handlers turn a chosen
 * index back into an id through the same vectors.
 */
#include "debug/widgets/customization_debug_widget.h"

#include <algorithm>

#include "content/core/chef_look_data.h"
#include "engine/ui/controls/dropdown.h"
#include "progression/data_manager.h"

namespace {

/// Sorts the looks by id, and lists their names in the drop-down with the current one chosen.
template <class Look>
void Fill(Dropdown& dropdown, std::vector<std::shared_ptr<Look>>& looks, const std::string& currentID) {
    // Sorts the caller's vector in place, because the handlers later index it with the drop-down's
    // value. If only the names were sorted, a choice would land on the wrong look.
    std::ranges::sort(looks, {}, [](const auto& look) { return look->ID(); });
    std::vector<std::string> names;
    // Stays -1 when no look has the current id. With looks "b" and "a" and "b" current, sorting
    // puts "b" second and this becomes 1.
    int current = -1;
    for (const auto& look : looks) {
        if (look->ID() == currentID) current = int(names.size());
        const std::string name = look->DisplayName();
        names.push_back(name.empty() ? look->ID() : name);
    }
    dropdown.SetOptions(std::move(names));
    dropdown.SetValueWithoutNotify(current);
}

} // namespace

void CustomizationDebugWidget::Setup(Ref<MapSceneController> mapController,
                                     Ref<KitchenSceneController> kitchenController) {
    activeMapController = std::move(mapController);
    activeKitchenController = std::move(kitchenController);
    headData = Data().GetAllHeadData();
    bodyData = Data().GetAllBodyData();
    Fill(*headDropdown, headData, Data().CurrentChefHead());
    Fill(*bodyDropdown, bodyData, Data().CurrentChefBody());
    // Removing before adding keeps a single subscription when Setup runs again.
    headDropdown->OnValueChanged.Remove(this, &CustomizationDebugWidget::HandleHeadUpdated);
    headDropdown->OnValueChanged.Add(this, &CustomizationDebugWidget::HandleHeadUpdated);
    bodyDropdown->OnValueChanged.Remove(this, &CustomizationDebugWidget::HandleBodyUpdated);
    bodyDropdown->OnValueChanged.Add(this, &CustomizationDebugWidget::HandleBodyUpdated);
}

void CustomizationDebugWidget::HandleHeadUpdated(int index) {
    if (index >= 0 && size_t(index) < headData.size()) Data().SetCurrentChefHead(headData[size_t(index)]->ID());
}

void CustomizationDebugWidget::HandleBodyUpdated(int index) {
    if (index >= 0 && size_t(index) < bodyData.size()) Data().SetCurrentChefBody(bodyData[size_t(index)]->ID());
}
