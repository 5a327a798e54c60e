#pragma once

#include "engine/draw/particle_system.h"
#include "engine/ui/graphic.h"

/// Draws a particle system on a canvas, in its place among the other graphics, and faded and clipped with them.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(Ref<ParticleSystem> system);

    /// Gives an object on a canvas a particle system, and the graphic that shows it.
    static Ref<ParticleSystem> AddTo(SceneObject& object, ParticleSettings settings);

    void Draw(DrawList& list, Colour tint) override;

private:
    Ref<ParticleSystem> system;
};
