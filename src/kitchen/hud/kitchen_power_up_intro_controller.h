#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/animation/animator_driver.h"

/// Presents the power-ups that have just been used, while the clock stands still. Its object is on only for that long.
class KitchenPowerUpIntroController : public Component {
public:
    KitchenPowerUpIntroController(Ref<Corvane::AnimatorDriver> powerUpIntroAnimatorDriver,
                                  Ref<SceneObject> powerUpIconParent);

    /// Without power-ups it calls back at once.
    void PlayPowerUpIntro(Action onComplete, const std::vector<std::string>& powerUpIDs);

private:
    void ShowIntroOf(const std::string& powerUpID);
    void HandleIntroOver();

    Ref<SceneObject> powerUpIconParent;
    /// Made on first use and kept.
    OrderedMap<std::string, Ref<SceneObject>> powerUpIntros;
    Action powerUpIntroCompleteCallback;
};
