#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// Presents the power-ups that have just been used, while the clock stands still.
// TODO: the intro.
class KitchenPowerUpIntroController : public Component {
public:
    void PlayPowerUpIntro(Action onComplete, const std::vector<std::string>&) { onComplete(); }
};
