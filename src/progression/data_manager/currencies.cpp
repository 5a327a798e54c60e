/*
 * Reads and changes the player's currency balances, works out how a price can be paid, and carries
 * out purchases. Balances live in playerData's currency bank, and changes made through here are
 * followed by a save. A purchase first checks that the whole price is covered, then removes it,
 * and only then hands over the item or payout. Arithmetic on prices saturates, so extreme values
 * clamp instead of overflowing.
 */
#include "progression/data_manager.h"

#include "app/pn_constants.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "framework/effects/particle_effects.h"
#include "progression/loading/game_content.h"
#include "progression/player/player_data.h"
#include "progression/record_lists.h"

using namespace Corvane;
using PNConstants::HARD_CURRENCY_ID;
using PNConstants::SOFT_CURRENCY_ID;

namespace {

// A currency that the price does not list counts as zero.
int64_t AmountOf(const std::string& currencyID, const DataManager::Cost& costs) {
    const auto cost = CurrencyAmount::GetCurrencyAmountByID(currencyID, costs);
    return cost ? cost->Amount() : 0;
}

} // namespace

std::vector<std::string> DataManager::GetAllCurrencyIDs() const {
    return KeysOf(content->currencyDataMap);
}

bool DataManager::IsCurrency(const std::string& id) const {
    return content->currencyDataMap.contains(id);
}

int64_t DataManager::GetCurrencyValue(const std::string& currencyID) const {
    return playerData->currencyBank.GetItemCount(currencyID);
}

bool DataManager::HasSufficientCurrency(const std::string& currencyID, int64_t comparingAmount) const {
    return GetCurrencyValue(currencyID) >= comparingAmount;
}

// Asks the bank how many times the whole price could be paid; once is enough.
bool DataManager::HasSufficientCurrency(const Cost& costs) const {
    ItemCounts amounts;
    for (const CurrencyAmount& cost : costs) amounts[cost.CurrencyID()] = cost.Amount();
    return playerData->currencyBank.GetPossibleInventoryDecreasesCount(amounts) > 0;
}

// Takes a signed change without checking it. AddCurrency and RemoveCurrency reject negative
// amounts before they come here.
void DataManager::ModifyCurrency(const std::string& currencyID, int64_t modifyAmount) {
    playerData->currencyBank.ModifyInventory(currencyID, modifyAmount);
    Save();
}

void DataManager::AddCurrency(const std::string& currencyID, int64_t amount) {
    // A reward below zero, from an edited save say, must never take from the player or leave her owing.
    if (amount < 0) {
        Log::Warning("Cannot add {1} {0}: an amount to add is never below zero.", currencyID, amount);
        return;
    }
    ModifyCurrency(currencyID, amount);
}

void DataManager::RemoveCurrency(const std::string& currencyID, int64_t amount) {
    // A price below zero, from remote values say, must never pay the player.
    if (amount < 0) {
        Log::Warning("Cannot remove {1} {0}: an amount to remove is never below zero.", currencyID, amount);
        return;
    }
    // Removal stops at the balance: with 30 held and 50 to remove, only 30 is taken. Callers that
    // need the full amount must check for it first.
    ModifyCurrency(currencyID, SaturatingNegate(std::min(GetCurrencyValue(currencyID), amount)));
}

void DataManager::RemoveCurrency(const Cost& amounts) {
    for (const CurrencyAmount& amount : amounts) RemoveCurrency(amount.CurrencyID(), amount.Amount());
}

void DataManager::SetCurrency(const std::string& currencyID, int64_t newAmount) {
    playerData->currencyBank.SetInventory(currencyID, std::max<int64_t>(0, newAmount));
    Save();
}

void DataManager::AddCurrencyUpdateListener(const std::string& currencyID, CountListener listener) {
    playerData->currencyBank.AddInventoryUpdateListener(currencyID, std::move(listener));
}

void DataManager::RemoveCurrencyUpdateListener(const std::string& currencyID, const CountListener& listener) {
    playerData->currencyBank.RemoveInventoryUpdateListener(currencyID, listener);
}

// Covers missing soft currency with hard currency. With a price of 250 soft, 100 held and a
// conversion of 60, the shortfall is 150, so 3 hard stand in for 180 soft and the result is 70
// soft and 3 hard.
DataManager::Cost DataManager::GetSplitCost(const Cost& costs) const {
    int64_t soft = AmountOf(SOFT_CURRENCY_ID, costs);
    int64_t hard = AmountOf(HARD_CURRENCY_ID, costs);
    const int64_t shortfall = SaturatingSubtract(soft, GetCurrencyValue(SOFT_CURRENCY_ID));
    const int64_t conversion = HardToSoftConversion();
    // This test also keeps a zero conversion out of the division below; the price is then returned
    // unsplit.
    if (shortfall > 0 && conversion <= 0) {
        Log::Error("Cannot split a price while one hard currency is worth {0} soft currency.", conversion);
    } else if (shortfall > 0) {
        // Division rounded up, written so that the sum cannot overflow. A shortfall of 120 at 60
        // gives 2, and 121 gives 3.
        const int64_t standIns = (shortfall - 1) / conversion + 1;
        hard = SaturatingAdd(hard, standIns);
        soft = SaturatingSubtract(soft, SaturatingMultiply(standIns, conversion));
    }
    // Rounding up can cover more than the soft price: 10 soft with none held at 60 becomes -50,
    // which is raised to zero.
    return {{SOFT_CURRENCY_ID, std::max<int64_t>(0, soft)}, {HARD_CURRENCY_ID, hard}};
}

// Tells which currencies the payment would use, not whether the player holds the hard part. A
// price the player can already pay is classified as it stands, without splitting.
DataManager::Purchasability DataManager::GetPurchasability(const Cost& costs) const {
    const Cost payment = HasSufficientCurrency(costs) ? costs : GetSplitCost(costs);
    const int64_t soft = AmountOf(SOFT_CURRENCY_ID, payment);
    const int64_t hard = AmountOf(HARD_CURRENCY_ID, payment);
    if (hard > 0 && soft > 0) return Purchasability::MixedCurrency;
    if (hard > 0 && soft == 0) return Purchasability::OnlyHard;
    if (hard == 0 && soft > 0) return Purchasability::OnlySoft;
    return Purchasability::None;
}

bool DataManager::MakePurchase(const Cost& costs) {
    // This check must come before the removal, because RemoveCurrency stops at the balance and
    // would otherwise accept a partial payment. On refusal nothing is taken.
    if (!HasSufficientCurrency(costs)) {
        TrySatisfyingDesire(HARD_CURRENCY_ID);
        return false;
    }
    RemoveCurrency(costs);
    if (CurrencyAmount::GetCurrencyAmountByID(HARD_CURRENCY_ID, costs)) {
        if (const auto cannon = ConfettiCannonController::Instance()) cannon->ShootConfetti();
    }
    return true;
}

bool DataManager::MakePurchase(const std::string& itemID, int64_t amount, const Cost& costs) {
    if (!MakePurchase(costs)) return false;
    // With an empty item id the price is still charged, but the inventory is left alone.
    if (!itemID.empty()) ModifyInventoryItemCount(itemID, amount);
    return true;
}

bool DataManager::MakePurchase(const GameCurrencyProductData& product) {
    if (!MakePurchase(Cost{product.Cost()})) return false;
    ReceiveProductPayout(product);
    return true;
}
