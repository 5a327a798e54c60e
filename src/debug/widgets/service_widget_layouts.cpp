/*
 * Builds the cards that work on levels, saves, ads, notifications and power-ups. Each puts its
 * controls on a card, adds the widget to that card and then binds the clicks to it. Ads and
 * notifications share ServiceCard, to which they give two actions and the number of lines to show.
 * The power-up buttons come from a table instead, and each carries its own id to a common handler.
 */
#include "debug/widgets/ad_debug_widget.h"
#include "debug/widgets/debug_card.h"
#include "debug/widgets/game_save_debug_widget.h"
#include "debug/widgets/level_load_debug_widget.h"
#include "debug/widgets/notification_debug_widget.h"
#include "debug/widgets/power_up_debug_widget.h"
#include "debug/widgets/widget_layouts.h"
#include "kitchen/kitchen_controller.h"

namespace {

// The id names the button and is what a click adds and uses; the icon only picks the picture.
struct PowerUpButton {
    const char* id;
    const char* icon;
};

constexpr PowerUpButton POWER_UPS[] = {
    {KitchenController::DOUBLE_COINS, "DoubleCoins"},
    {KitchenController::NO_BURN, "NoBurn"},
    {KitchenController::INSTANT_COOK, "InstantCook"},
    {KitchenController::INSTANT_FEVER, "InstantFever"},
    {"candy", "Candy"},
};

/// A few lines of what a service answered, in a sunken box.
kit::Part<Text> OutputBox(kit::Node card, int lines) {
    // Each line adds 44 to a fixed 28, so the single line of Notifications makes a box 72 high.
    const kit::Node well = kit::Well(card, "Output").Height(float(lines) * 44 + 28);
    return kit::Value(well, "Text", kit::BODY.Sized(30).Left()).Fill({20, 10, 20, 14});
}

/// One button of a service's card, and what it asks of the widget.
template <class Widget>
struct ServiceAction {
    const char* label;
    kit::Tone tone;
    void (Widget::*handler)();
};

/// A card that tries a service with two buttons and shows what it answered.
template <class Widget>
Ref<Widget> ServiceCard(kit::Node parent, const char* name, int lines, ServiceAction<Widget> first,
                        ServiceAction<Widget> second) {
    // The name serves both as the card's name and as its visible title.
    const kit::Node card = debug_ui::Card(parent, name, name);
    const kit::Node buttons = debug_ui::ButtonRow(card);
    const auto one = debug_ui::Action(buttons, first.label, first.tone);
    const auto other = debug_ui::Action(buttons, second.label, second.tone);
    // The output box is made within this call, after the button row, so it follows the buttons on
    // the card. Widget must therefore be constructible from a text alone.
    const auto widget = card->AddComponent<Widget>(OutputBox(card, lines));
    one->OnClick.Add(widget, first.handler);
    other->OnClick.Add(widget, second.handler);
    return widget;
}

} // namespace

namespace DebugWidgetLayouts {

Ref<LevelLoadDebugWidget> LevelLoad(kit::Node parent) {
    const kit::Node card = debug_ui::Card(parent, "LevelLoad", "Levels");
    LevelLoadDebugWidget::Parts parts;
    const kit::Node level = kit::Row(card, "Level Choice", {.spacing = 16});
    parts.levelSelector = kit::OptionField(level, "Level").Grow();
    parts.levelStateText = debug_ui::Readout(level, "State", 88).Width(190);
    const kit::Node levelButtons = debug_ui::ButtonRow(card, "Level Buttons");
    const auto play = debug_ui::Action(levelButtons, "Play level", kit::Tone::Go);
    const auto toggle = debug_ui::Action(levelButtons, "Won or not");
    const kit::Node worlds = debug_ui::ButtonRow(card, "World Choice");
    parts.worldSelector = kit::OptionField(worlds, "World").Grow();
    // Growth is switched off and the width fixed, so that the world selector takes the rest of the
    // row.
    const auto world = debug_ui::Action(worlds, "Go").Grow(0).Width(190);

    // The widget gets the three parts it reads or writes. The buttons stay outside them, because
    // they only need to reach its handlers.
    const auto widget = card->AddComponent<LevelLoadDebugWidget>(parts);
    play->OnClick.Add(widget, &LevelLoadDebugWidget::HandleLoadLevelButton);
    toggle->OnClick.Add(widget, &LevelLoadDebugWidget::HandleToggleCompleteButton);
    world->OnClick.Add(widget, &LevelLoadDebugWidget::HandleLoadWorldButton);
    return widget;
}

Ref<GameSaveDebugWidget> GameSave(kit::Node parent) {
    const kit::Node card = debug_ui::Card(parent, "GameSave", "Saves");
    const kit::Node row = debug_ui::ButtonRow(card);
    const auto saves = kit::OptionField(row, "Save").Grow();
    // As with the world's Go button, a fixed width leaves the remaining room to the selector.
    const auto load = debug_ui::Action(row, "Load", kit::Tone::Danger).Grow(0).Width(190);
    const auto widget = card->AddComponent<GameSaveDebugWidget>(saves);
    load->OnClick.Add(widget, &GameSaveDebugWidget::HandleLoadButtonSelected);
    return widget;
}

Ref<AdDebugWidget> Ads(kit::Node parent) {
    // The box's height follows the widget's backlog size, so a change of that constant resizes the
    // card as well.
    return ServiceCard<AdDebugWidget>(parent, "Ads", int(AdDebugWidget::BACKLOG_SIZE),
                                      {"Video", kit::Tone::Premium, &AdDebugWidget::TestVideoAd},
                                      {"Interstitial", kit::Tone::Teal, &AdDebugWidget::TestInterstitial});
}

Ref<NotificationDebugWidget> Notifications(kit::Node parent) {
    return ServiceCard<NotificationDebugWidget>(
        parent, "Notifications", 1, {"Enable", kit::Tone::Go, &NotificationDebugWidget::EnableNotifications},
        {"Schedule", kit::Tone::Teal, &NotificationDebugWidget::ScheduleNotification});
}

Ref<PowerUpDebugWidget> PowerUps(kit::Node parent) {
    const kit::Node card = debug_ui::Card(parent, "PowerUps", "Use");
    const auto widget = card->AddComponent<PowerUpDebugWidget>();
    for (const auto& [id, icon] : POWER_UPS) {
        // The id completes the button's name, so the last entry gives "Button - candy".
        const auto button = kit::IconButton(card, std::string("Button - ") + id, icon, kit::Tone::Gold, 104);
        // The handler needs an argument, so a lambda is bound instead of a method. It owns its id
        // as a string, made once here and not at each click.
        button->OnClick.Add(widget, [widget, id = std::string(id)] { widget->HandleUsePowerUpButton(id); });
    }
    return widget;
}

} // namespace DebugWidgetLayouts
