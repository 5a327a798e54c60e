#pragma once

/// What is drawn over what in the kitchen scene, back to front.
namespace KitchenOrder {

inline constexpr int OUTSIDE = -50;
inline constexpr int BACKGROUND = -40;
inline constexpr int DOOR = -30;
inline constexpr int CUSTOMERS = -20;
inline constexpr int FOREGROUND = -10;
/// What lies on the counter and the shelves.
inline constexpr int WARES = -5;

/// For what stands on the floor or the worktop: the lower its foot, the nearer it is.
constexpr int StandingAt(float worldY) {
    return 1000 - static_cast<int>(worldY * 100);
}

inline constexpr int STATION_UI = 3000;
inline constexpr int FEVER_GLOW = 4000;
inline constexpr int HUD = 5000;
inline constexpr int FLYING_COINS = 5100;
/// The pause menu, and whatever else dims the whole kitchen.
inline constexpr int HUD_SCREENS = 5200;

} // namespace KitchenOrder
