#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/serialization/serializable.h"

/// So much of one currency: the unit of every price. A small value, copied freely.
class CurrencyAmount : public Corvane::ISerializable {
public:
    CurrencyAmount() = default;
    CurrencyAmount(std::string currencyID, int64_t amount);

    /// The last of the amounts that is in this currency.
    static std::optional<CurrencyAmount> GetCurrencyAmountByID(const std::string& currencyID,
                                                               std::span<const CurrencyAmount> amounts);

    const std::string& CurrencyID() const { return currencyID; }
    int64_t Amount() const { return amount; }
    /// Multiplies in 32-bit floats and rounds halves to even. The result is never negative.
    CurrencyAmount ScaleCurrencyAmount(float scalar) const;

    bool operator==(const CurrencyAmount& other) const {
        return currencyID == other.currencyID && amount == other.amount;
    }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string currencyID;
    int64_t amount = 0;
};
