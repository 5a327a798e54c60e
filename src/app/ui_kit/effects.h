#pragma once

#include "app/ui_kit/part.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/image.h"

/// Motion and sparkle. All of it runs in real time, so it goes on behind the pause menu.
namespace kit {

// State machines for `Part::Animated`.

/// Springs in whenever it is switched on. Triggers: "Pop" again, "Bump" for a changed value, "Shake" for a refusal.
inline constexpr auto POP = "ui_pop";
/// As `POP`, but still until it is triggered.
inline constexpr auto REACT = "ui_react";
inline constexpr auto PULSE = "ui_pulse";
inline constexpr auto BOB = "ui_bob";
inline constexpr auto WIGGLE = "ui_wiggle";
/// These start hidden. Triggers "FadeOn", "FadeOff", "InstantOn" and "InstantOff"; events "FadeOnComplete" and
/// "FadeOffComplete".
inline constexpr auto FADE = "ui_fade";
inline constexpr auto SLIDE_FROM_TOP = "ui_slide_top";
inline constexpr auto SLIDE_FROM_BOTTOM = "ui_slide_bottom";
inline constexpr auto SLIDE_FROM_LEFT = "ui_slide_left";
inline constexpr auto SLIDE_FROM_RIGHT = "ui_slide_right";

// These stand in the middle of the parent, outside its row or column. Add them before what they lie behind.

Part<Image> Glow(Node parent, float size, Colour colour = GOLD);
/// Slowly turning rays.
Part<Image> Sunburst(Node parent, float size, Colour colour = GOLD);
/// Twinkles over an area for as long as it is on.
Part<ParticleSystem> Sparkles(Node parent, Vec2 area);
/// These two wait for `Play()`.
Part<ParticleSystem> StarBurst(Node parent, Colour colour = GOLD);
Part<ParticleSystem> Confetti(Node parent);

} // namespace kit
