#pragma once

#include <gmock/gmock.h>

#include "progression/clock/date_utils.h"
#include "support/services_fixture.h"

inline constexpr auto SOFT = "soft_currency";
inline constexpr auto HARD = "hard_currency";
inline constexpr int64_t HOUR = DateUtils::UNIX_HOUR;
inline constexpr int64_t DAY = DateUtils::UNIX_DAY;

/// The services on the small game of progression_fixture.cpp, whose numbers do not move when the real one is tuned.
class ProgressionFixture : public testing::Test, public ServicesFixture {
public:
    ProgressionFixture();

    static int64_t Count(const std::string& itemID) { return Data().GetInventoryItemCount(itemID); }
    static int64_t Balance(const std::string& currencyID) { return Data().GetCurrencyValue(currencyID); }
    static void CompleteLevels(std::initializer_list<const char*> levelIDs);
    /// What the copies of damaged saves that were set aside beside the save hold.
    std::vector<std::string> DamagedFiles() const;
};

/// The ids of a list of records.
template <class Records>
std::vector<std::string> IDsOf(const Records& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record->ID());
    return ids;
}
