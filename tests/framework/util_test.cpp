/*
 * Pins down the edge cases of small helpers: enum parsing and flags, empty lists, float ranges and
 * plural forms.
 */
#include "engine/json/json_value.h"
#include "framework/text/plural_formatter.h"
#include "framework/util/enum_utils.h"
#include "framework/util/float_range.h"
#include "framework/util/list_utils.h"
#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

enum class Flavour { None = 0, Sweet = 1, Salty = 2, Sour = 4 };

} // namespace

TEST(EnumUtils, ParsesNamesAndNumbersAndListsMembers) {
    EXPECT_EQ(EnumUtils::Parse<Flavour>("salty", true), Flavour::Salty);
    EXPECT_EQ(EnumUtils::Parse<Flavour>("4"), Flavour::Sour);
    // Case matters unless the second argument says otherwise.
    EXPECT_THROW(EnumUtils::Parse<Flavour>("salty"), std::invalid_argument);
    EXPECT_EQ(EnumUtils::GetLength<Flavour>(), 4);
    EXPECT_TRUE(EnumUtils::HasFlag(Flavour(5), Flavour::Sour));
    // None has no bits that could be missing, so any value contains it.
    EXPECT_TRUE(EnumUtils::HasFlag(Flavour::Sweet, Flavour::None));
    // A combined flag needs all its bits: 1 & 3 gives 1, not 3.
    EXPECT_FALSE(EnumUtils::HasFlag(Flavour::Sweet, Flavour(3)));
}

TEST(ListUtils, AnEmptyListHasNoElementToGive) {
    const std::vector<int> none;
    EXPECT_THROW(ListUtils::First(none), std::out_of_range);
    EXPECT_THROW(ListUtils::Last(none), std::out_of_range);
    EXPECT_THROW(ListUtils::RandomElement(none), std::out_of_range);
}

TEST(FloatRange, ChecksItsBoundsWhenBuiltButNotWhenRead) {
    EXPECT_THROW(FloatRange(2, 1), std::invalid_argument);
    EXPECT_TRUE(FloatRange(1, 2).IsInRange(2));
    EXPECT_EQ(FloatRange(0.5f, 2).ToString(), "Range\nMinimum: .50\nMaximum: 2.00");

    FloatRange range;
    // Reading accepts what the constructor refuses. The missing maximum counts as 0, so the range
    // is 0 - 3 = -3.
    range.Deserialize({{"min", 3}});
    EXPECT_EQ(range.Range(), -3);
}

TEST(PluralFormatter, OnlyOneAndMinusOneAreSingular) {
    const PluralFormatter eggs("{0} egg", "{0} eggs");
    EXPECT_EQ(eggs.GetStringForAmount(1), "1 egg");
    EXPECT_EQ(eggs.GetStringForAmount(int64_t{-1}), "-1 egg");
    EXPECT_EQ(eggs.GetStringForAmount(0), "0 eggs");
    // The same small excess over 1 is forgiven in a float but not in a double. "eggs" does not end
    // with "egg", so this check does tell the two forms apart.
    EXPECT_TRUE(eggs.GetStringForAmount(1.0000005f).ends_with("egg"));
    EXPECT_TRUE(eggs.GetStringForAmount(1.0000005).ends_with("eggs"));
}
