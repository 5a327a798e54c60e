/*
 * Ties one animator to the two texts that it presents.
 */
#pragma once

#include "framework/animation/animator_driver.h"

class TextDisplay;

/// Floats a customer's payment and tip up over her seat.
class CurrencyTextFXController : public Component {
public:
    CurrencyTextFXController(Ref<Corvane::AnimatorDriver> fxController, Ref<TextDisplay> currencyEarnedText,
                             Ref<TextDisplay> tipEarnedText);

    // Each call overwrites both texts, so a second call during a running animation replaces the
    // amounts already on show.
    void PlayCurrencyEarnedAnimation(int64_t currency, int64_t tip);

private:
    Ref<Corvane::AnimatorDriver> fxController;
    Ref<TextDisplay> currencyEarnedText;
    Ref<TextDisplay> tipEarnedText;
};
