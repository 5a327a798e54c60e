#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

/// Asks the player to rate the game. `PNUtils::AskForRating` decides when, and records the answer.
class RatingPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto POPUP_ID = "RatingPopup";

    /// One of the two runs once the popup has closed.
    void Initialize(Action onRated, Action onDismissed);
    void HandleRateButton();
    void HandleExitButton();

private:
    Action onRatedCallback;
    Action onRatingDismissed;
    bool hasAnswered = false;
};

Template<RatingPopup> RatingPopupTemplate();
