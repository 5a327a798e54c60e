/*
 * Plays a control's feedback on a separate face object. Once attached, it listens to the control:
 * a tap picks a sound, and a change of look updates the lock and starts the dip or the spring
 * back. The last pressed state is kept, so that other changes of look leave the animation alone.
 */
#include "app/ui_kit/control_feel.h"

#include <cmath>
#include <utility>

#include "app/audio/audio_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace kit {

namespace {

constexpr float DIP = 0.08f;
constexpr float SPRING_SECONDS = 0.4f;
constexpr float LOCKED_ALPHA = 0.6f;

} // namespace

ControlFeel::ControlFeel(Ref<Selectable> control, Ref<SceneObject> face, std::string sound, SpritePtr lockedSprite)
    : control(control), face(face), sound(std::move(sound)), lockedSprite(std::move(lockedSprite)) {}

void ControlFeel::SetSprite(SpritePtr sprite) {
    normalSprite = std::move(sprite);
    ShowLock();
}

void ControlFeel::HandleTapped() {
    if (!control->IsInteractable()) {
        // A control that is interactable but cannot be tapped at the moment falls through both
        // branches and stays silent.
        PlaySFX("sfx/denied");
    } else if (control->CanBeTapped()) {
        PlaySFX(sound);
    }
}

void ControlFeel::AttachStep() {
    if (const auto image = face->GetComponent<Image>()) normalSprite = image->GetSprite();
    control->OnTapped.Add(this, &ControlFeel::HandleTapped);
    control->OnLookChanged.Add(this, &ControlFeel::HandleLookChanged);
}

void ControlFeel::DisableStep() {
    dipped = false;
    face->SetLocalScale(Vec2(1));
}

void ControlFeel::HandleLookChanged() {
    ShowLock();
    // The exchange stores the new state and returns the old one; when they are equal, only
    // something else changed, such as the lock.
    if (std::exchange(dipped, control->IsPressed()) == control->IsPressed()) return;
    StopAllRoutines();
    face->SetLocalScale(Vec2(1 - DIP));
    if (!dipped && Object().IsActiveInHierarchy()) StartRoutine(SpringBack());
}

void ControlFeel::ShowLock() {
    const bool locked = !control->IsInteractable();
    if (lockedSprite) {
        // A locked sprite therefore requires an Image on the face.
        face->GetComponent<Image>()->SetSprite(locked ? lockedSprite : normalSprite);
    } else {
        face->SetLocalAlpha(locked ? LOCKED_ALPHA : 1);
    }
}

Routine ControlFeel::SpringBack() {
    for (float time = 0; time < SPRING_SECONDS; time += Time::UnscaledDeltaTime()) {
        // Starts at 0.92, where the dip left off, so nothing jumps. At 0.12 seconds it overshoots
        // to about 1.03, and by 0.4 less than 0.004 of the swing is left, which the last line
        // removes.
        face->SetLocalScale(Vec2(1 - DIP * std::cos(time * 26) * std::exp(-time * 8)));
        co_await WaitForNextFrame();
    }
    face->SetLocalScale(Vec2(1));
}

} // namespace kit
