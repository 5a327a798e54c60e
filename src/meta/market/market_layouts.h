#pragma once

#include "app/ui_kit/part.h"
#include "engine/scene/template.h"

class AbstractMarketItemDisplay;
class MarketItemPurchasePopup;
class MarketItemTimerPopup;

/// The pieces that the market screen is put together from. Each comes in one kind for each of its two lists.
namespace market {

enum class Kind { Ingredient, Appliance };
enum class Payment { Coins, Split };

inline constexpr int MOST_STARS = 3;
inline constexpr Vec2 ROW_SIZE{316, 372};

Ref<AbstractMarketItemDisplay> ItemRow(kit::Node parent, std::string name, Kind kind);
Template<MarketItemPurchasePopup> PurchasePopupTemplate(Kind kind, Payment payment);
Template<MarketItemTimerPopup> TimerPopupTemplate(Kind kind);

} // namespace market
