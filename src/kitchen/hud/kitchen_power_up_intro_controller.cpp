/*
 * Presents a set of power-ups and calls back when the animation reports its end. PlayPowerUpIntro
 * keeps the callback, switches the object on and shows one slot per power-up. The animation's
 * event then leads to HandleIntroOver, which hides everything and hands control back.
 */
#include "kitchen/hud/kitchen_power_up_intro_controller.h"

#include "app/streaming/object_resource.h"
#include "app/ui_kit/kit.h"
#include "content/power_ups/power_up_data.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

namespace {

constexpr auto POWER_UP_INTRO_OVER_ANIMATION_EVENT = "PowerupIntroOver";

Ref<SceneObject> BuildIntro(kit::Node parent, const PowerUpData& powerUp) {
    const kit::Node slot = kit::Box(parent, powerUp.ID()).Size(420, 420);
    ObjectResource<SceneObject>(powerUp.PowerUpIntroResourceAddress()).Instantiate(slot);
    kit::Value(slot, "Name", kit::TITLE, powerUp.DisplayName()).Size(420, 80).At(kit::BOTTOM).Animated(kit::POP);
    return slot;
}

} // namespace

KitchenPowerUpIntroController::KitchenPowerUpIntroController(Ref<Corvane::AnimatorDriver> powerUpIntroAnimatorDriver,
                                                             Ref<SceneObject> powerUpIconParent)
    : powerUpIconParent(std::move(powerUpIconParent)) {
    powerUpIntroAnimatorDriver->AddEvent(POWER_UP_INTRO_OVER_ANIMATION_EVENT,
                                         {this, &KitchenPowerUpIntroController::HandleIntroOver});
}

void KitchenPowerUpIntroController::PlayPowerUpIntro(Action onComplete, const std::vector<std::string>& powerUpIDs) {
    // With nothing to present the object stays off, so the callback can't be left to the
    // animation's event.
    if (powerUpIDs.empty()) return onComplete();
    powerUpIntroCompleteCallback = std::move(onComplete);
    Object().SetActive(true);
    for (const std::string& id : powerUpIDs) ShowIntroOf(id);
}

void KitchenPowerUpIntroController::ShowIntroOf(const std::string& powerUpID) {
    // An id seen before reuses its slot. One without data is passed over, and the intro still runs
    // for the rest.
    if (const Ref<SceneObject> made = ValueOr(powerUpIntros, powerUpID)) {
        made->SetActive(true);
    } else if (const auto powerUp = KitchenServices::Data().GetPowerUpData(powerUpID)) {
        powerUpIntros[powerUpID] = BuildIntro(powerUpIconParent, *powerUp);
    }
}

void KitchenPowerUpIntroController::HandleIntroOver() {
    // Hides the slots of earlier intros as well, since a slot left on would turn up in the next
    // one.
    for (const auto& [id, intro] : powerUpIntros) intro->SetActive(false);
    Object().SetActive(false);
    // Comes last and clears the member before the call, so a callback that starts another intro
    // neither has it hidden nor loses its new callback.
    std::exchange(powerUpIntroCompleteCallback, {})();
}
