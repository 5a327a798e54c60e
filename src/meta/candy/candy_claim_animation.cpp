/*
 * Passes the candy converter's readiness on to an animator flag, once at the start and then at
 * each event.
 */
#include "meta/candy/candy_claim_animation.h"

#include "app/pn_constants.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"

using namespace Corvane;

void CandyClaimAnimation::SetupCandyReplenisher() {
    const auto candyConverter = ServiceLocator::Get<DataManager>()->GetConverter(PNConstants::PLAYER_CANDY_KEY);
    // HandleReadyToRefill uses the animator without testing it, so no subscription may be made
    // when it is missing.
    if (!candyConverter || !candyReadyToRefillAnimation) return;
    candyConverter->OnCanConvertEvent.Add(this, &CandyClaimAnimation::HandleReadyToRefill);
    // The event only tells of later news, so the present state is applied by hand.
    HandleReadyToRefill(candyConverter->CanConvert());
}

void CandyClaimAnimation::HandleReadyToRefill(bool ready) {
    candyReadyToRefillAnimation->SetBoolean(READY_TO_REFILL_ANIMATION_KEY, ready);
}
