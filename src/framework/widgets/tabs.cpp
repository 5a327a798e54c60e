/*
 * Switches tabs by comparing one object with the toggle object and content of each, so that the
 * tab it belongs to opens and the others close.
 */
#include "framework/widgets/tabs.h"

#include "engine/ui/controls/toggle.h"

void TabElement::SetTabFromSceneObject(Ref<SceneObject> object) {
    const bool open = object == &toggle->Object() || object == element;
    if (open == IsOpen()) return;
    // Setting the toggle without notifying keeps this change from coming back through its
    // listeners.
    toggle->SetIsOnWithoutNotify(open);
    element->SetActive(open);
    OnNewTabState(open);
}

void TabController::SetTab(Ref<SceneObject> object) {
    for (TabElement& tab : tabElements) tab.SetTabFromSceneObject(object);
}

void TabController::StartStep() {
    if (defaultElement) SetTab(defaultElement);
}

void SceneObjectTab::StartStep() {
    tabToggle->OnValueChanged.Add(this, [this](bool isOn) {
        if (isOn) OnTabActivated(this);
    });
}
