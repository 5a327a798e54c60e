#pragma once

#include <string>

#include "debug/debug_widget.h"

class InputField;
class Text;

/// A card that reads, sets, adds to or takes from one keyed value of the player, whose id is typed in. Its kind says
/// which values, and how they change.
class ValueDebugWidget : public DebugWidget {
public:
    static constexpr auto CURRENT_AMOUNT_FORMATTER = "Current Count: {0:0}";

    struct Parts {
        Ref<InputField> valueIDSelector;
        Ref<InputField> amountInput;
        Ref<Text> currentAmountCountDisplay;
    };

    /// How one kind of value is changed and shown.
    struct Kind {
        using Change = void (*)(DataManager&, const std::string& id, int64_t amount);
        Change set, add, remove;
        /// Formatted with CURRENT_AMOUNT_FORMATTER.
        std::string (*current)(const DataManager&, const std::string& id);
    };

    ValueDebugWidget(Parts parts, Kind kind) : parts(std::move(parts)), kind(kind) {}

    void StartStep() override;

    // A typed amount that does not parse is logged and changes nothing.
    void HandleSetAmountButton() { Change(kind.set); }
    void HandleAddAmountButton() { Change(kind.add); }
    void HandleRemoveAmountButton() { Change(kind.remove); }
    void UpdateTotalDisplay();

private:
    void Change(Kind::Change change);
    void HandleIDUpdate(const std::string&) { UpdateTotalDisplay(); }

    Parts parts;
    Kind kind;
};

/// Counts of the inventory: lives, candy, keys, upgrade levels.
class InventoryDebugWidget : public ValueDebugWidget {
public:
    explicit InventoryDebugWidget(Parts parts);
};

/// The player's metrics. They are unsigned and wrap in the player's record; here a change stops at 0 and at the
/// largest value instead.
class MetricDebugWidget : public ValueDebugWidget {
public:
    explicit MetricDebugWidget(Parts parts);
};

/// The player's time stamps, in Unix seconds; -1 shows one that is not there.
class TimestampDebugWidget : public ValueDebugWidget {
public:
    explicit TimestampDebugWidget(Parts parts);
};
