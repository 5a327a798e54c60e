/*
 * Watches opened popups and explains lives over the offer of more, or over the fail popup if no
 * level can be started; CanStartTutorial() is asked at each popup.
 */
#include "tutorials/triggered/out_of_lives_tutorial.h"

#include "kitchen/popups/fail_popup.h"
#include "meta/offers/get_more_lives_popup.h"
#include "progression/data_manager.h"

void OutOfLivesTutorial::Listen() {
    Popups().OnPopupOpened.Add(this, &OutOfLivesTutorial::HandlePopupOpened);
}

void OutOfLivesTutorial::HandlePopupOpened(Ref<Corvane::Popup> popup) {
    if (!CanStartTutorial()) return;
    if (popup.As<GetMoreLivesPopup>() || (popup.As<FailPopup>() && !Data().CanStartALevel())) {
        StartTutorial(Explain(OUT_OF_LIVES_DIALOGUE));
    }
}
