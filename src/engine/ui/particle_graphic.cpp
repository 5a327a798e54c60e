/*
 * Shows a particle system as a canvas graphic: the constructor takes over its drawing, and Draw
 * passes it the canvas's list.
 */
#include "engine/ui/particle_graphic.h"

ParticleGraphic::ParticleGraphic(Ref<ParticleSystem> system) : system(system) {
    system->LeaveDrawingToOwner();
    SetRaycastTarget(false);
}

Ref<ParticleSystem> ParticleGraphic::AddTo(SceneObject& object, ParticleSettings settings) {
    const auto system = object.AddComponent<ParticleSystem>(std::move(settings));
    object.AddComponent<ParticleGraphic>(system);
    return system;
}

void ParticleGraphic::Draw(DrawList& list, Colour tint) {
    // The tint handed in is multiplied by the graphic's own colour, so both take effect.
    if (system && system->ParticleCount() > 0) system->DrawParticles(list, Object().LocalToWorld(), tint * GetColour());
}
