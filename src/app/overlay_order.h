#pragma once

/// The sorting orders of the overlay canvases, all of which are drawn over the scenes and the popups.
namespace OverlayOrder {

inline constexpr int TUTORIAL = 100;
inline constexpr int CONFETTI = 200;
inline constexpr int SPINNER = 300;
inline constexpr int LOADING_SCREENS = 400;
/// The test harnesses, which must stay in reach over the popups and loading screens that they try out.
inline constexpr int TEST_HARNESSES = 450;
inline constexpr int PLATFORM_SCREENS = 500;

} // namespace OverlayOrder
