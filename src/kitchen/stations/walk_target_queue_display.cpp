/*
 * Remembers the number beside its text, so ChangeDisplayedNumber can build on it.
 */
#include "kitchen/stations/walk_target_queue_display.h"

#include "framework/widgets/displays.h"

void WalkTargetQueueDisplay::DisplayNumber(int number) {
    displayedNumber = number;
    textDisplay->SetText(std::to_string(number));
}
