#pragma once

#include "app/ui_kit/kit.h"

class AdDebugWidget;
class CurrencyDebugWidget;
class CustomizationDebugWidget;
class DailyTaskDebugWidget;
class GameSaveDebugWidget;
class InventoryDebugWidget;
class LevelLoadDebugWidget;
class MetricDebugWidget;
class NotificationDebugWidget;
class PowerUpDebugWidget;
class TimestampDebugWidget;

/// The cards of the debug widgets, each with its controls bound. Each card is named for its widget.
namespace DebugWidgetLayouts {

// The player's state: player_widget_layouts.cpp
Ref<CurrencyDebugWidget> Currency(kit::Node parent);
Ref<InventoryDebugWidget> Inventory(kit::Node parent);
Ref<MetricDebugWidget> Metric(kit::Node parent);
Ref<TimestampDebugWidget> Timestamp(kit::Node parent);
Ref<CustomizationDebugWidget> Customization(kit::Node parent);
/// Today's tasks are three; a spare row shows whether more would fit.
Ref<DailyTaskDebugWidget> DailyTasks(kit::Node parent, int rowCount = 4);

// Scenes and services: service_widget_layouts.cpp
Ref<LevelLoadDebugWidget> LevelLoad(kit::Node parent);
Ref<GameSaveDebugWidget> GameSave(kit::Node parent);
Ref<AdDebugWidget> Ads(kit::Node parent);
Ref<NotificationDebugWidget> Notifications(kit::Node parent);
Ref<PowerUpDebugWidget> PowerUps(kit::Node parent);

} // namespace DebugWidgetLayouts
