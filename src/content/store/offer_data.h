#pragma once

#include <memory>
#include <vector>

#include "content/core/entity_data.h"
#include "engine/core/ref.h"
#include "engine/json/json_value.h"

namespace Corvane::inline Popups {
class Popup;
}

/// A popup that the game opens by itself to sell something.
class AbstractOfferData : public EntityData {
public:
    /// Builds the kind that each record's "type" names. An unknown one is logged and left out.
    static std::vector<std::shared_ptr<AbstractOfferData>> DeserializeOfferCondition(
        const std::vector<KeyedRecord>& records);
    static JsonList SerializeLevelRule(const std::vector<std::shared_ptr<AbstractOfferData>>& offers);

    const std::string& Type() const { return type; }
    const std::string& PopupID() const { return popupID; }
    /// The shop whose products the popup presents.
    const std::string& SKUID() const { return skuID; }
    bool HasSKU() const { return !skuID.empty(); }
    int Priority() const { return priority; }

    /// Opens the offer's popup. Without such a popup it logs an error and gives none.
    virtual Ref<Corvane::Popup> ServeOffer() const;
    /// An ascending sort puts the highest priority first.
    int CompareTo(const AbstractOfferData& other) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string type;
    std::string popupID;
    std::string skuID;
    int priority = 0;
};

/// An offer that is made once, after a certain level has been won.
class LevelCompletedOfferData : public AbstractOfferData {
public:
    /// The player flag that records that the offer was made.
    std::string OfferFlag() const;
    bool NeedsToBeServed() const;
    Ref<Corvane::Popup> ServeOffer() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string level;
};

/// An offer that is made whenever the player lacks one of its items.
class DesiredItemOfferData : public AbstractOfferData {
public:
    bool CanSatisfyDesiredItem(const std::string& itemID) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::vector<std::string> desiredItems;
};
