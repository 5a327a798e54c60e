#pragma once

/// The ways to get from one value to another. docs/assets.md says what each looks like.
enum class Easing { Smooth, Linear, In, Out, Back, Windup, Bounce, Elastic, Step };

/// Turns the share of the time that has passed into the share of the way that is done. 0 and 1 stay as they are.
float Ease(Easing easing, float progress);
