/*
 * Shows the slides in turn under a falling countdown, then switches on the finale and raises
 * OnWatched.
 */
#include "services/screens/house_clip.h"

#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"

Routine HouseClip::Play() {
    // Three slides of 2 seconds give 6, so the countdown shows 6 down to 1.
    int secondsLeft = int(parts.slides.size()) * SECONDS_PER_SLIDE;
    for (const auto& shown : parts.slides) {
        for (const auto& slide : parts.slides) slide->SetActive(slide == shown);
        for (int second = 0; second < SECONDS_PER_SLIDE; ++second) {
            parts.countdown->SetText(Format(Translate("Clip_Countdown"), secondsLeft--));
            co_await WaitForRealSeconds(1);
        }
    }
    parts.countdown->SetText(Translate("Clip_Done"));
    parts.finale->SetActive(true);
    OnWatched();
}
