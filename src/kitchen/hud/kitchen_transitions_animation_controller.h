#pragma once

#include "framework/animation/animator_driver.h"

class KitchenController;

/// Plays the room's part in the start and the end of a level: the door swings open while the chef waves and new
/// stations light up, stands ajar at closing time, and shuts on a win.
class KitchenTransitionsAnimationController : public Component {
public:
    explicit KitchenTransitionsAnimationController(Ref<Corvane::AnimatorDriver> transitionAnimatorDriver);

    void PlayIntroAnimations(KitchenController& kitchen, Action introCompleteCallback);
    /// A loss calls back at once.
    void PlayOutroAnimations(KitchenController& kitchen, bool didWin, Action outroCompleteCallback);
    /// For when play goes on after a loss.
    void PlayResetAnimations(KitchenController& kitchen);
    void SetTheDoorAjar();
    /// Undoes SetTheDoorAjar, when customers may come in again.
    void ReopenTheDoor();

private:
    void Play(const char* trigger, const char* completeEvent, Action onComplete);
    void HighlightNewSlots() const;

    Ref<Corvane::AnimatorDriver> transitionAnimatorDriver;
    Ref<KitchenController> kitchenController;
    bool isDoorAjar = false;
};
