#pragma once

#include "framework/popups/animated_popup.h"

/// Asks the player to rate the game.
class RatingPopup : public Corvane::AnimatedPopup {
public:
    // TODO: the two buttons, and a template "RatingPopup" among the default popups.
    void Initialize(Action onRated, Action onDismissed) {
        onRatedCallback = std::move(onRated);
        onRatingDismissed = std::move(onDismissed);
    }

private:
    Action onRatedCallback;
    Action onRatingDismissed;
};
