#pragma once

#include <string>

#include "engine/scene/component.h"

class CountBar;
class TextDisplay;

/// Shows how many of one item the player holds. Given an id when it is made, it sets itself up when it starts.
class AbstractItemDisplay : public Component {
public:
    AbstractItemDisplay(std::string itemID, bool listenForChanges)
        : itemID(std::move(itemID)), listenForChanges(listenForChanges) {}

    /// Lets go of the item that it showed before.
    void InitializeItemDisplay(std::string id);
    virtual std::string ItemText() const = 0;

    void StartStep() override;

private:
    virtual void HandleItemUpdate(int64_t newCount, int64_t oldCount) = 0;

    std::string itemID;
    bool listenForChanges;
};

/// An item count as a number.
class UIItemDisplay : public AbstractItemDisplay {
public:
    explicit UIItemDisplay(Ref<TextDisplay> textDisplay, std::string itemID = {}, bool listenForChanges = true);

    std::string ItemText() const override;

private:
    void HandleItemUpdate(int64_t newCount, int64_t oldCount) override;

    Ref<TextDisplay> textDisplay;
};

/// An item count as a row of marks.
class UIItemCountDisplay : public AbstractItemDisplay {
public:
    explicit UIItemCountDisplay(Ref<CountBar> livesCountBar, std::string itemID = {}, bool listenForChanges = true);

    std::string ItemText() const override;

private:
    void HandleItemUpdate(int64_t newCount, int64_t oldCount) override;

    Ref<CountBar> livesCountBar;
};
