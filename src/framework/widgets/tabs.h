#pragma once

#include <vector>

#include "engine/scene/component.h"

class Toggle;

/// One tab of a `TabController`: its toggle and the content that it opens.
class TabElement {
public:
    TabElement(Ref<Toggle> toggle, Ref<SceneObject> element) : toggle(std::move(toggle)), element(std::move(element)) {}

    /// Raised with whether the tab is now open.
    Event<bool> OnNewTabState;

    const Ref<Toggle>& GetToggle() const { return toggle; }
    bool IsOpen() const { return element->IsActiveSelf(); }

    /// Opens the tab when the object is its toggle's or its content, and closes it otherwise.
    void SetTabFromSceneObject(Ref<SceneObject> object);

private:
    Ref<Toggle> toggle;
    Ref<SceneObject> element;
};

/// Keeps one of several tabs open. It does not listen to the toggles: its owner calls `SetTab`.
class TabController : public Component {
public:
    explicit TabController(std::vector<TabElement> tabElements, Ref<SceneObject> defaultElement = {})
        : tabElements(std::move(tabElements)), defaultElement(std::move(defaultElement)) {}

    std::vector<TabElement>& TabElements() { return tabElements; }
    /// Takes a tab's toggle object or its content. Anything else closes every tab.
    void SetTab(Ref<SceneObject> object);

    void StartStep() override;

private:
    std::vector<TabElement> tabElements;
    Ref<SceneObject> defaultElement;
};

/// A tab that only tells when its toggle turns on; the listener switches the content.
class SceneObjectTab : public Component {
public:
    SceneObjectTab(Ref<Toggle> tabToggle, Ref<SceneObject> tabObject)
        : tabToggle(std::move(tabToggle)), tabObject(std::move(tabObject)) {}

    Event<Ref<SceneObjectTab>> OnTabActivated;

    const Ref<Toggle>& TabToggle() const { return tabToggle; }
    Ref<SceneObject> TabObject() const { return tabObject; }

    void StartStep() override;

private:
    Ref<Toggle> tabToggle;
    Ref<SceneObject> tabObject;
};
