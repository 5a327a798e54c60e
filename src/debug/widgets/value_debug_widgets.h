#pragma once

#include <string>

#include "debug/debug_widget.h"

class InputField;
class Text;

/// A card that reads, sets, adds to or takes from one keyed value of the player, whose id is typed in. The kinds say
/// which values, and how they change.
class ValueDebugWidget : public DebugWidget {
public:
    static constexpr auto CURRENT_AMOUNT_FORMATTER = "Current Count: {0:0}";

    struct Parts {
        Ref<InputField> valueIDSelector;
        Ref<InputField> amountInput;
        Ref<Text> currentAmountCountDisplay;
    };

    explicit ValueDebugWidget(Parts parts) : parts(std::move(parts)) {}

    void StartStep() override;

    // A typed amount that does not parse is logged and changes nothing.
    void HandleSetAmountButton() { Change(&ValueDebugWidget::SetAmount); }
    void HandleAddAmountButton() { Change(&ValueDebugWidget::AddAmount); }
    void HandleRemoveAmountButton() { Change(&ValueDebugWidget::RemoveAmount); }
    void UpdateTotalDisplay();

protected:
    virtual void SetAmount(const std::string& id, int64_t amount) = 0;
    virtual void AddAmount(const std::string& id, int64_t amount) = 0;
    virtual void RemoveAmount(const std::string& id, int64_t amount) = 0;
    /// The shown value, formatted with CURRENT_AMOUNT_FORMATTER.
    virtual std::string CurrentAmount(const std::string& id) const = 0;

private:
    void Change(void (ValueDebugWidget::*change)(const std::string&, int64_t));
    void HandleIDUpdate(const std::string&) { UpdateTotalDisplay(); }

    Parts parts;
};

/// Counts of the inventory: lives, candy, keys, upgrade levels.
class InventoryDebugWidget : public ValueDebugWidget {
public:
    using ValueDebugWidget::ValueDebugWidget;

protected:
    void SetAmount(const std::string& id, int64_t amount) override;
    void AddAmount(const std::string& id, int64_t amount) override;
    void RemoveAmount(const std::string& id, int64_t amount) override;
    std::string CurrentAmount(const std::string& id) const override;
};

/// The player's metrics. They are unsigned and wrap in the player's record; here a change stops at 0 and at the
/// largest value instead.
class MetricDebugWidget : public ValueDebugWidget {
public:
    using ValueDebugWidget::ValueDebugWidget;

protected:
    void SetAmount(const std::string& id, int64_t amount) override;
    void AddAmount(const std::string& id, int64_t amount) override;
    void RemoveAmount(const std::string& id, int64_t amount) override;
    std::string CurrentAmount(const std::string& id) const override;
};

/// The player's time stamps, in Unix seconds; -1 shows one that is not there.
class TimestampDebugWidget : public ValueDebugWidget {
public:
    using ValueDebugWidget::ValueDebugWidget;

protected:
    void SetAmount(const std::string& id, int64_t amount) override;
    void AddAmount(const std::string& id, int64_t amount) override;
    void RemoveAmount(const std::string& id, int64_t amount) override;
    std::string CurrentAmount(const std::string& id) const override;
};
