#pragma once

#include "engine/scene/component.h"

class TextDisplay;

/// The badge on a station that tells its place in the chef's walk queue.
class WalkTargetQueueDisplay : public Component {
public:
    explicit WalkTargetQueueDisplay(Ref<TextDisplay> textDisplay) : textDisplay(std::move(textDisplay)) {}

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    int DisplayedNumber() const { return displayedNumber; }
    void DisplayNumber(int number);
    void ChangeDisplayedNumber(int change) { DisplayNumber(displayedNumber + change); }

private:
    Ref<TextDisplay> textDisplay;
    int displayedNumber = -1;
};
