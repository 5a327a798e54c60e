#pragma once

#include "framework/animation/animator_driver.h"

class KitchenController;
class ParticleSystem;

/// Fever as the player feels it: the screen's edges glow, embers rise, and the music gives way to a faster tune.
class FeverEffects : public Component {
public:
    FeverEffects(KitchenController& kitchen, Ref<Corvane::AnimatorDriver> glow, Ref<ParticleSystem> embers);

private:
    void HandleEntered();
    void HandleExited();
    const std::string& KitchenMusic() const;

    Ref<KitchenController> kitchen;
    Ref<Corvane::AnimatorDriver> glow;
    Ref<ParticleSystem> embers;
};

void BuildFeverEffects(Ref<SceneObject> root, KitchenController& kitchen);
