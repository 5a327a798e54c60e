/*
 * Keeps a text or a row of marks in step with the count of an inventory item. The base class looks
 * the count up and subscribes, and the subclasses write it to their widget.
 */
#include "meta/displays/item_display.h"

#include "engine/core/format.h"
#include "framework/widgets/displays.h"
#include "progression/data_manager.h"

using namespace Corvane;

void AbstractItemDisplay::StartStep() {
    if (!itemID.empty()) InitializeItemDisplay(itemID);
}

void AbstractItemDisplay::InitializeItemDisplay(std::string id) {
    const auto data = ServiceLocator::Get<DataManager>();
    const DataManager::CountListener listener{this, &AbstractItemDisplay::HandleItemUpdate};
    // At first start `itemID` already holds the new id, so this also runs for a listener that was
    // never added.
    if (!itemID.empty()) data->RemoveInventoryUpdateListener(itemID, listener);

    itemID = std::move(id);
    // The first count takes the same path as later changes, with 0 as the old count. Without
    // `listenForChanges` it stays a snapshot.
    HandleItemUpdate(data->GetInventoryItemCount(itemID), 0);
    if (listenForChanges) data->AddInventoryUpdateListener(itemID, listener);
}

UIItemDisplay::UIItemDisplay(Ref<TextDisplay> textDisplay, std::string itemID, bool listenForChanges)
    : AbstractItemDisplay(std::move(itemID), listenForChanges), textDisplay(std::move(textDisplay)) {}

std::string UIItemDisplay::ItemText() const {
    return textDisplay->GetText();
}

void UIItemDisplay::HandleItemUpdate(int64_t newCount, int64_t /*oldCount*/) {
    textDisplay->SetText(FormatNumber(newCount));
}

UIItemCountDisplay::UIItemCountDisplay(Ref<CountBar> livesCountBar, std::string itemID, bool listenForChanges)
    : AbstractItemDisplay(std::move(itemID), listenForChanges), livesCountBar(std::move(livesCountBar)) {}

// Reads back from the bar, not from the inventory.
std::string UIItemCountDisplay::ItemText() const {
    return FormatNumber(livesCountBar->Count());
}

void UIItemCountDisplay::HandleItemUpdate(int64_t newCount, int64_t /*oldCount*/) {
    livesCountBar->SetCount(newCount);
}
