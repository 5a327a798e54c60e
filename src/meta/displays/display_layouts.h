#pragma once

#include "app/ui_kit/kit.h"
#include "meta/displays/item_display.h"
#include "meta/displays/long_roll_counter_display.h"
#include "meta/displays/time_conversion_display.h"
#include "meta/displays/ui_currency_display.h"

/// Ready-made displays of what the player owns, to be placed like the pieces of the kit.
namespace displays {

/// The player's balance on a pill. It rolls and bumps when the balance changes.
kit::Part<Image> BalancePill(kit::Node parent, std::string name, const std::string& currencyID, float width = 280);
/// The same with a plus sign; bind its click to the store.
kit::Part<Button> BalanceButton(kit::Node parent, std::string name, const std::string& currencyID, float width = 320);

/// A currency's picture beside an amount, for `DisplayCurrencyAmount`.
kit::Part<UICurrencyDisplay> Amount(kit::Node parent, std::string name, const kit::Font& font = kit::STRONG,
                                    float iconSize = 64);
/// Makes a text, such as a button's label, show an amount after its currency's inline icon.
Ref<UICurrencyDisplay> AsPrice(Ref<Text> label);

/// Makes a text follow the count of an item.
Ref<UIItemDisplay> AsItemCount(Ref<Text> label, std::string itemID);
/// The count of an item as a row of icons.
kit::Part<UIItemCountDisplay> ItemMarks(kit::Node parent, std::string name, std::string itemID, std::string_view icon,
                                        int most, float size = 80);

/// Makes the main text of `holder` (a pill, a badge, or a text itself) count a converter down. All of `holder` is
/// hidden while the converter is full; the component goes on its parent.
Ref<TimeConversionDisplay> AsCountdown(kit::Node holder, std::string converterID = {});

} // namespace displays
