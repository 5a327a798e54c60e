/*
 * Leads the player to the candy popup, and skips the claim when its button is not usable, since
 * the wait for that tap might never end.
 */
#include "tutorials/special/enable_candy_tutorial.h"

#include "engine/ui/controls/button.h"
#include "meta/candy/candy_popup.h"

Routine EnableCandyTutorial::Script() {
    // It stays hidden until this tutorial is complete.
    candyButton->Object().SetActive(true);
    Say(STEP_1_DIALOGUE);
    co_await Clicked(*candyButton);
    TMan().CloseDialogue();

    Ref<CandyPopup> candyPopup;
    co_await Opened(&candyPopup);
    Button& claim = *candyPopup->ClaimCandyButton();
    if (IsUsable(claim)) co_await Clicked(claim, Scale("buttonScale"));
}
