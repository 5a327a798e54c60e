/*
 * Draws a goal's progress and compares it with the amount shown before, so that only a rise bumps
 * the bar.
 */
#include "kitchen/hud/goal_meter.h"

#include "app/audio/audio_manager.h"
#include "engine/draw/particle_system.h"
#include "framework/widgets/displays.h"

GoalMeter::GoalMeter(Ref<TextFillBar> bar, Ref<SceneObject> reachedMark, Ref<ParticleSystem> burst,
                     Ref<Corvane::AnimatorDriver> animator)
    : bar(std::move(bar)),
      reachedMark(std::move(reachedMark)),
      burst(std::move(burst)),
      animator(std::move(animator)) {}

void GoalMeter::Show(int64_t amount, int64_t target, std::string text) {
    bar->SetFill(GoalFraction(amount, target));
    bar->SetText(std::move(text));
    reachedMark->SetActive(amount >= target);

    const int64_t before = std::exchange(shownAmount, amount);
    if (amount <= before) return;
    animator->Trigger("Bump");
    // With a target of 10, going from 8 to 12 cheers, and 12 to 13 only bumps. A fall below the
    // target is remembered too, so reaching it again cheers again.
    if (before < target && amount >= target) {
        burst->Play();
        PlaySFX("sfx/goal_reached");
    }
}
