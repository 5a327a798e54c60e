/*
 * Switches the kitchen's glow, embers and music when fever begins and ends. The constructor
 * subscribes to the kitchen's two fever events, and the handlers mirror each other: what one
 * starts, the other stops. BuildFeverEffects creates the glow and the particles first, because the
 * component needs both from the start.
 */
#include "kitchen/effects/fever_effects.h"

#include "app/audio/audio_manager.h"
#include "content/world/world_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_player.h"
#include "framework/core/service_locator.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/look/kitchen_particles.h"
#include "kitchen/look/station_pieces.h"
#include "kitchen/scene/kitchen_setup_data.h"

using namespace Corvane;

namespace {

constexpr auto FEVER_MUSIC = "music/fever";
constexpr auto FEVER_FLAG = "Fever";

SoundPlayer& Music() {
    return *ServiceLocator::Get<AudioManager>()->MusicPlayer();
}

} // namespace

FeverEffects::FeverEffects(KitchenController& kitchen, Ref<AnimatorDriver> glow, Ref<ParticleSystem> embers)
    : kitchen(kitchen), glow(std::move(glow)), embers(std::move(embers)) {
    kitchen.OnEnteredFeverMode.Add(this, &FeverEffects::HandleEntered);
    kitchen.OnExitedFeverMode.Add(this, &FeverEffects::HandleExited);
}

const std::string& FeverEffects::KitchenMusic() const {
    return kitchen->GetLevelData()->World()->WorldKitchen().KitchenBGM();
}

void FeverEffects::HandleEntered() {
    glow->SetBoolean(FEVER_FLAG, true);
    embers->Play();
    PlaySFX("sfx/fever_start");
    // The kitchen's tune is paused and not stopped, since HandleExited resumes it under the same
    // name.
    Music().Pause(KitchenMusic());
    Music().Play(FEVER_MUSIC, true);
}

void FeverEffects::HandleExited() {
    glow->SetBoolean(FEVER_FLAG, false);
    embers->Stop();
    // Fever can also end when play is over; the closing sound is then left out, while glow, embers
    // and music are still put back.
    if (KitchenController::IsPlaying()) PlaySFX("sfx/fever_end");
    Music().Stop(FEVER_MUSIC);
    Music().Resume(KitchenMusic());
}

void BuildFeverEffects(Ref<SceneObject> root, KitchenController& kitchen) {
    const auto screen = root->AddChild("Screen");
    // The glow has a canvas of its own, with the same sorting order as the embers.
    screen->AddComponent<Canvas>(CanvasMode::Camera, KitchenOrder::FEVER_GLOW);
    StationPieces::Cover(StationPieces::Picture(screen, "Glow", "atlas_kitchen/Fever_Glow", {}, {})->Object());
    const auto embers = AddParticles(root, "Embers", KitchenParticles::Embers(), Vec2(0), KitchenOrder::FEVER_GLOW);
    root->AddComponent<FeverEffects>(kitchen, AddAnimator(screen, "kitchen_fever"), embers);
}
