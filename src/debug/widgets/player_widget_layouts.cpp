/*
 * Builds the cards that edit the player's state. A builder creates the controls first, hands them
 * to the widget as it adds it to the card, and binds buttons last, since a binding needs the
 * widget. Currency and the three values with typed ids share BuildAmountCard and differ in the id
 * field they put into it.
 */
#include "debug/widgets/currency_debug_widget.h"
#include "debug/widgets/customization_debug_widget.h"
#include "debug/widgets/daily_task_debug_widget.h"
#include "debug/widgets/debug_card.h"
#include "debug/widgets/value_debug_widgets.h"
#include "debug/widgets/widget_layouts.h"

namespace {

/// Set, add and remove, in a row.
struct ChangeButtons {
    // Widget and Owner are deduced apart because a handler may belong to a base class: ValueCard
    // passes an InventoryDebugWidget together with methods of ValueDebugWidget. A single template
    // parameter would fail to deduce there.
    template <class Widget, class Owner>
    void Bind(const Ref<Widget>& widget, void (Owner::*onSet)(), void (Owner::*onAdd)(),
              void (Owner::*onRemove)()) const {
        set->OnClick.Add(widget, onSet);
        add->OnClick.Add(widget, onAdd);
        remove->OnClick.Add(widget, onRemove);
    }

    kit::Part<Button> set, add, remove;
};

ChangeButtons ChangeRow(kit::Node card) {
    const kit::Node buttons = debug_ui::ButtonRow(card);
    // Braced initializers run in the order written, so the buttons are created as Set, Add,
    // Remove.
    return {.set = debug_ui::Action(buttons, "Set"),
            .add = debug_ui::Action(buttons, "Add", kit::Tone::Go),
            .remove = debug_ui::Action(buttons, "Remove", kit::Tone::Danger).Grow(1.5f)};
}

Ref<InputField> AmountField(kit::Node parent) {
    return kit::TextField(parent, "Amount", "Amount", InputField::Content::Integer).Width(220);
}

/// A card of an id field, an amount, the set, add and remove row and a readout of the value, in that order.
struct AmountCard {
    kit::Node card;
    Ref<InputField> amount;
    ChangeButtons buttons;
    Ref<Text> current;
};

// The caller's makeIDField gets the row of fields and runs before the amount field is made, which
// puts the id first. It returns nothing, so the caller keeps the field it creates by capturing its
// own parts.
template <class MakeIDField>
AmountCard BuildAmountCard(kit::Node parent, std::string name, std::string title, MakeIDField makeIDField) {
    const kit::Node card = debug_ui::Card(parent, std::move(name), std::move(title));
    const kit::Node fields = kit::Row(card, "Fields", {.spacing = 12});
    makeIDField(fields);
    const Ref<InputField> amount = AmountField(fields);
    const ChangeButtons buttons = ChangeRow(card);
    // The readout is created only here, after the button row, which keeps it last on the card.
    return {card, amount, buttons, debug_ui::Readout(card, "Current")};
}

// Widget must derive from ValueDebugWidget and be constructible from its Parts, because the
// handlers bound below are those of the base.
template <class Widget>
Ref<Widget> ValueCard(kit::Node parent, std::string name, std::string title, std::string idHint) {
    ValueDebugWidget::Parts parts;
    // Capturing by reference is sound because BuildAmountCard runs this before it returns. It
    // moves idHint out, so it may run only once.
    const AmountCard built = BuildAmountCard(parent, std::move(name), std::move(title), [&](kit::Node fields) {
        parts.valueIDSelector = kit::TextField(fields, "ID", std::move(idHint)).Grow();
    });
    parts.amountInput = built.amount;
    parts.currentAmountCountDisplay = built.current;

    // The parts must be complete by now: the widget reads the id field and writes the readout as
    // soon as it starts.
    const auto widget = built.card->AddComponent<Widget>(parts);
    built.buttons.Bind(widget, &ValueDebugWidget::HandleSetAmountButton, &ValueDebugWidget::HandleAddAmountButton,
                       &ValueDebugWidget::HandleRemoveAmountButton);
    return widget;
}

// The number counts from 1 and only names the row, as in "Task 1"; the button component is not
// told it.
Ref<DailyTaskDebugButton> TaskRow(kit::Node parent, int number) {
    const kit::Node row = kit::Well(parent, Format("Task {0}", number)).Height(100).AsRow({.padding = {16, 8}});
    DailyTaskDebugButton::Parts parts;
    parts.imageIcon = kit::Picture(row, "Icon").Size(80, 80);
    const kit::Node texts = kit::Column(row, "Texts", {.spacing = 0}).Grow();
    parts.displayNameText = kit::Value(texts, "Name", kit::BODY.Sized(30).Left()).Height(50);
    parts.percentCompletedText = kit::Value(texts, "Progress", kit::CAPTION.Left()).Height(40);
    const auto complete = kit::Button(row, "Button - Complete", "Complete", kit::Tone::Go).Size(200, 88);

    // The component sits on the row and gets the picture and both texts. The Complete button is a
    // child that merely calls it, so it is not among the parts.
    const auto button = row->AddComponent<DailyTaskDebugButton>(parts);
    complete->OnClick.Add(button, &DailyTaskDebugButton::HandleCompleteButton);
    return button;
}

} // namespace

namespace DebugWidgetLayouts {

// Follows the steps of ValueCard, but with a dropdown for the id and with CurrencyDebugWidget's
// own parts and handlers, which is why it can't use that template.
Ref<CurrencyDebugWidget> Currency(kit::Node parent) {
    CurrencyDebugWidget::Parts parts;
    const AmountCard built = BuildAmountCard(parent, "Currency", "Currencies", [&](kit::Node fields) {
        parts.currencySelector = kit::OptionField(fields, "Currency").Grow();
    });
    parts.amountInput = built.amount;
    parts.currentInventoryCountDisplay = built.current;

    const auto widget = built.card->AddComponent<CurrencyDebugWidget>(parts);
    built.buttons.Bind(widget, &CurrencyDebugWidget::HandleSetButton, &CurrencyDebugWidget::HandleAddButton,
                       &CurrencyDebugWidget::HandleRemoveButton);
    return widget;
}

Ref<InventoryDebugWidget> Inventory(kit::Node parent) {
    return ValueCard<InventoryDebugWidget>(parent, "Inventory", "Inventory", "Item, as candy");
}

Ref<MetricDebugWidget> Metric(kit::Node parent) {
    return ValueCard<MetricDebugWidget>(parent, "Metric", "Metrics", "Metric id");
}

Ref<TimestampDebugWidget> Timestamp(kit::Node parent) {
    return ValueCard<TimestampDebugWidget>(parent, "Timestamp", "Time stamps", "Stamp, as day");
}

// Both dropdowns are named "Choice" and are told apart by their rows, "Head" and "Body". The
// widget takes them in that order, and as both have the same type, swapping them would still
// compile.
Ref<CustomizationDebugWidget> Customization(kit::Node parent) {
    const kit::Node card = debug_ui::Card(parent, "Customization", "Chef look");
    const kit::Node head = kit::Row(card, "Head", {.spacing = 16});
    kit::Label(head, "Head", kit::STRONG.Left()).Size(120, 88);
    const auto headDropdown = kit::OptionField(head, "Choice").Grow();
    const kit::Node body = kit::Row(card, "Body", {.spacing = 16});
    kit::Label(body, "Body", kit::STRONG.Left()).Size(120, 88);
    const auto bodyDropdown = kit::OptionField(body, "Choice").Grow();
    return card->AddComponent<CustomizationDebugWidget>(headDropdown, bodyDropdown);
}

Ref<DailyTaskDebugWidget> DailyTasks(kit::Node parent, int rowCount) {
    const kit::Node card = debug_ui::Card(parent, "DailyTasks", "Daily tasks");
    std::vector<Ref<DailyTaskDebugButton>> rows;
    // The default of 4 gives "Task 1" to "Task 4". A count of 0 or less gives no rows, and the
    // card then has just its button.
    for (int number = 1; number <= rowCount; ++number) rows.push_back(TaskRow(card, number));
    const auto generate = debug_ui::Action(debug_ui::ButtonRow(card), "New task day", kit::Tone::Gold);

    const auto widget = card->AddComponent<DailyTaskDebugWidget>(std::move(rows));
    generate->OnClick.Add(widget, &DailyTaskDebugWidget::HandleGenerationNewDailyTasks);
    return widget;
}

} // namespace DebugWidgetLayouts
