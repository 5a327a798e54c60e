/*
 * Closes the popup with one of two callbacks and opens the store page if the player chose to rate.
 */
#include "meta/settings/rating_popup.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"

void RatingPopup::Initialize(Action onRated, Action onDismissed) {
    onRatedCallback = std::move(onRated);
    onRatingDismissed = std::move(onDismissed);
}

void RatingPopup::HandleRateButton() {
    // `exchange` returns the old value while setting the flag, so only the first press of either
    // button counts.
    if (std::exchange(hasAnswered, true)) return;
    ClosePopup(onRatedCallback);
    PNUtils::OpenLink(PNConstants::STORE_PAGE_PATH());
}

void RatingPopup::HandleExitButton() {
    if (!std::exchange(hasAnswered, true)) ClosePopup(onRatingDismissed);
}
