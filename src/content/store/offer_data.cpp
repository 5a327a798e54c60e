/*
 * Loads, saves and serves the offers that open by themselves. DeserializeOfferCondition chooses a
 * subclass by the record's "type"; each subclass then extends the base Serialize and Deserialize
 * with one key of its own. Serving goes through the base ServeOffer, which finds the popup
 * template, displays it and hands it a shop if the offer names one. The level kind wraps that call
 * with a player flag, which NeedsToBeServed reads and ServeOffer sets.
 */
#include "content/store/offer_data.h"

#include <algorithm>

#include "content/core/compare.h"
#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/popups/popup_manager.h"
#include "framework/serialization/serialization_utils.h"
#include "meta/offers/offer_popup.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

// The result can be shorter than the input, so its indexes need not match those of the records:
// three records with one unknown type give two offers. A new kind of offer needs its own branch
// here.
std::vector<std::shared_ptr<AbstractOfferData>> AbstractOfferData::DeserializeOfferCondition(
    const std::vector<KeyedRecord>& records) {
    std::vector<std::shared_ptr<AbstractOfferData>> offers;
    for (const KeyedRecord& record : records) {
        auto kind = AssertValueForKey<std::string>(record, "type");
        if (kind == "levelCompleted") {
            offers.push_back(CreateSharedObject<LevelCompletedOfferData>(record));
        } else if (kind == "desiresItem") {
            offers.push_back(CreateSharedObject<DesiredItemOfferData>(record));
        } else {
            Log::Error("No logic for creating a Offer Data of type {0}", kind);
        }
    }
    return offers;
}

JsonList AbstractOfferData::SerializeLevelRule(const std::vector<std::shared_ptr<AbstractOfferData>>& offers) {
    return SerializeObjectList(offers);
}

Ref<Popup> AbstractOfferData::ServeOffer() const {
    auto popupManager = ServiceLocator::Get<PopupManager>();
    auto popupTemplate = popupManager->GetPopupTemplate(popupID);
    if (!popupTemplate) {
        Log::Error("The offer {0} is missing it's popup {1}.", id, popupID);
        return nullptr;
    }
    Ref<Popup> popup = popupManager->CreateAndDisplayPopup(popupTemplate);
    // Only an OfferPopup can show a shop; a popup of another class, or an offer with an empty
    // skuID, is still displayed and returned as it is.
    if (auto offerPopup = popup.As<OfferPopup>(); offerPopup && HasSKU()) offerPopup->DisplayShop(skuID);
    return popup;
}

int AbstractOfferData::CompareTo(const AbstractOfferData& other) const {
    // The operands are swapped to turn the order round: priority 5 against 2 compares 2 with 5, so
    // 5 sorts first.
    return CompareValues(other.priority, priority);
}

KeyedRecord AbstractOfferData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("type", type);
    record.Set("popupID", popupID);
    record.Set("skuID", skuID);
    record.Set("priority", priority);
    return record;
}

void AbstractOfferData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    // The class has been chosen by now; the text is kept so that Serialize can write back the key
    // by which DeserializeOfferCondition chooses.
    type = GetValueForKey<std::string>(record, "type", "");
    popupID = AssertValueForKey<std::string>(record, "popupID");
    skuID = GetValueForKey<std::string>(record, "skuID", "");
    priority = AssertValueForKey<int>(record, "priority");
}

std::string LevelCompletedOfferData::OfferFlag() const {
    // An offer with the id "starter" uses the flag "starter_Offer". Changing the id or this
    // pattern orphans flags that are already set, and the offer would be made again.
    return Format("{0}_Offer", id);
}

bool LevelCompletedOfferData::NeedsToBeServed() const {
    auto dataManager = ServiceLocator::Get<DataManager>();
    return dataManager->IsLevelComplete(level) && !dataManager->HasPlayerFlag(OfferFlag());
}

Ref<Popup> LevelCompletedOfferData::ServeOffer() const {
    Ref<Popup> popup = AbstractOfferData::ServeOffer();
    // The flag is set only once a popup has come up. After a failure it stays unset, so
    // NeedsToBeServed remains true and the offer can be tried again.
    if (popup) ServiceLocator::Get<DataManager>()->SetPlayerFlag(OfferFlag());
    return popup;
}

KeyedRecord LevelCompletedOfferData::Serialize() const {
    KeyedRecord record = AbstractOfferData::Serialize();
    record.Set("level", level);
    return record;
}

void LevelCompletedOfferData::Deserialize(const KeyedRecord& record) {
    AbstractOfferData::Deserialize(record);
    level = GetValueForKey<std::string>(record, "level", "");
}

bool DesiredItemOfferData::CanSatisfyDesiredItem(const std::string& itemID) const {
    // The match is exact, and an empty list satisfies no item.
    return std::ranges::find(desiredItems, itemID) != desiredItems.end();
}

KeyedRecord DesiredItemOfferData::Serialize() const {
    KeyedRecord record = AbstractOfferData::Serialize();
    record.Set("desiredItems", desiredItems);
    return record;
}

void DesiredItemOfferData::Deserialize(const KeyedRecord& record) {
    AbstractOfferData::Deserialize(record);
    desiredItems = DeserializeList<std::string>(record, "desiredItems");
}
