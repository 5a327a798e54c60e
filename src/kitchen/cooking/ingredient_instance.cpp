/*
 * Builds ingredient instances from a record or from an id that is looked up in the current world's
 * data. The shorter constructors fill in what they were not given from the record and pass it on,
 * until the one with all five values stores them.
 */
#include "kitchen/cooking/ingredient_instance.h"

#include "content/market/ingredient_data.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

#include <stdexcept>

namespace {

IngredientInstance::Record FindRecord(const std::string& ingredientID) {
    auto record = KitchenServices::Data().GetIngredientByID(ingredientID);
    // Throws here because the constructors read through the record straight away.
    if (!record) throw std::invalid_argument("This world has no ingredient " + ingredientID);
    return record;
}

} // namespace

// The record is copied, not moved, as the other arguments read through it in the same call.
IngredientInstance::IngredientInstance(Record record, bool isBurnt)
    : IngredientInstance(record, record->PowerLevel(), record->GetCurrentIngredientLevelData()->IngredientLevelValue(),
                         isBurnt) {}

IngredientInstance::IngredientInstance(const std::string& ingredientID, bool isBurnt)
    : IngredientInstance(FindRecord(ingredientID), isBurnt) {}

IngredientInstance::IngredientInstance(Record record, int64_t powerLevel, float value, bool isBurnt)
    : IngredientInstance(record, powerLevel, record->UpgradeLevel(), value, isBurnt) {}

IngredientInstance::IngredientInstance(const std::string& ingredientID, int64_t powerLevel, float value, bool isBurnt)
    : IngredientInstance(FindRecord(ingredientID), powerLevel, value, isBurnt) {}

IngredientInstance::IngredientInstance(Record record, int64_t powerLevel, int64_t ingredientLevel, float value,
                                       bool isBurnt)
    : ingredientData(std::move(record)),
      ingredientLevel(ingredientLevel),
      powerLevel(powerLevel),
      ingredientValue(value),
      isBurnt(isBurnt) {}

IngredientPtr IngredientInstance::Clone() const {
    // Passes no ingredient level, so the constructor reads it from the record again: an item of
    // level 2 gives a clone of level 3 if the record has reached 3. Power and value stay as they
    // were.
    return std::make_shared<IngredientInstance>(ingredientData, powerLevel, ingredientValue, isBurnt);
}

int IngredientInstance::CompareTo(const IngredientInstance& other) const {
    if (const int byID = IngredientID().compare(other.IngredientID())) return byID;
    return static_cast<int>(ingredientLevel - other.ingredientLevel);
}

const std::string& IngredientInstance::IngredientID() const {
    return ingredientData->ID();
}
