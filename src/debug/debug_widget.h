#pragma once

#include "engine/scene/component.h"

class KitchenSceneController;
class MapSceneController;
class DataManager;

/// One tool of the debug menu: a card of controls that edits the player's state or tries a service. It is shown only
/// where it can act, which `Setup` decides from the scene controllers that it is given. It lives with its card.
class DebugWidget : public Component {
public:
    /// Flags. A widget of type None shows everywhere.
    enum class WidgetType { None = 0, Map = 1, Gameplay = 2 };

    explicit DebugWidget(WidgetType widgetType = WidgetType::None) : widgetType(widgetType) {}

    WidgetType GetWidgetType() const { return widgetType; }
    /// Either controller may be none.
    virtual void Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController);

protected:
    static DataManager& Data();

    WidgetType widgetType;
    Ref<MapSceneController> activeMapController;
    Ref<KitchenSceneController> activeKitchenController;
};

constexpr DebugWidget::WidgetType operator|(DebugWidget::WidgetType a, DebugWidget::WidgetType b) {
    return DebugWidget::WidgetType(int(a) | int(b));
}
