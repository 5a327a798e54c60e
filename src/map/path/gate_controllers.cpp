/*
 * Runs the gates on the map's path, which compare the world's keys with what their lock requires.
 * `InitializeLock` must come first, as the key check and the reach animation read the record it
 * stores. `SetupItem` then puts the gate straight into its state, while `PlayUnlockAnimations`
 * opens it in view and brings in the items behind it one by one. A food gate also displays the
 * ingredient tied to its lock.
 */
#include "map/path/gate_controllers.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/world/lock_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/scene/routine_signal.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "kitchen/views/ingredient_display.h"
#include "map/camera/map_camera_controller.h"
#include "map/path/map_controller.h"
#include "map/path/path_rewards.h"
#include "map/path/reach_flags.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// Asked afresh on each call, so `HasRequiredKeys` follows new keys, while the label keeps the
// count from `InitializeLock`.
int64_t KeyCount() {
    return ServiceLocator::Get<DataManager>()->GetCurrentWorldKeyCount();
}

/// Ends when the next item may follow. What is out of sight appears at once.
Routine Activate(Ref<MapPathItem> item, Ref<Camera> camera) {
    const Vec2 scale = item->ParentCanvas()->Object().LocalScale();
    const Rect area = PNUtils::GetWorldRect(RectTransform::Of(item->Object()), scale);

    RoutineSignal nextMayFollow;
    // Subscribed before the animation starts, so an event raised during that call is not missed.
    item->OnNextItemEvent.Add(&nextMayFollow, &RoutineSignal::Raise);
    item->PlayActivateAnimation(!MapController::IsMapItemVisible(area, *camera));
    co_await nextMayFollow.Raised();
}

} // namespace

AbstractGateController::AbstractGateController(Parts parts)
    : MapPathItem(parts.animator, parts.reward), lockID(std::move(parts.lockID)), lockLabel(parts.lockLabel) {}

void AbstractGateController::InitializeLock(std::shared_ptr<LockData> record) {
    data = std::move(record);
    const int64_t required = data->RequiredKeyCount();
    // The count is capped at the requirement: 12 keys at a gate for 10 read as 10 of 10, and 3
    // keys as 3 of 10.
    lockLabel->SetText(Format(MAP_LOCK_FORMATTER, std::min(KeyCount(), required), required));
}

bool AbstractGateController::HasRequiredKeys() const {
    return KeyCount() >= data->RequiredKeyCount();
}

void AbstractGateController::SetupItem(Ref<Canvas> canvas, bool isVisible) {
    MapPathItem::SetupItem(std::move(canvas), isVisible);
    // Swaps instantly, since the map is only being set up and nothing has just been unlocked. The
    // reward check below relies on the state set here.
    SetLockState(IsLocked() ? LockState::Locked : LockState::Unlocked, true);
    if (HasPathReward() && currentState == LockState::Unlocked) ItemReward()->RevealPathReward(true);
}

void AbstractGateController::SetLockState(LockState state, bool instantSwap) {
    // Setting the same state again fires no trigger, so an open gate doesn't replay its animation.
    if (state == currentState) return;
    currentState = state;
    if (state == LockState::Unlocked) {
        ItemAnimationController()->Trigger(instantSwap ? INSTANT_UNLOCK_TRIGGER : UNLOCK_TRIGGER);
    } else {
        ItemAnimationController()->Trigger(instantSwap ? INSTANT_LOCK_TRIGGER : LOCK_TRIGGER);
    }
}

void AbstractGateController::PlayReachAnimations(Ref<MapCameraController> renderingCamera, Action onSetupComplete) {
    // The flag and the metric are recorded first, so they don't depend on the animation reaching
    // its end.
    ReachFlags::Set(*data);
    ServiceLocator::Get<DataManager>()->AdvanceMetric(PNConstants::GATE_UNLOCK_METRIC);
    MapPathItem::PlayReachAnimations(std::move(renderingCamera), std::move(onSetupComplete));
}

Routine AbstractGateController::PlayUnlockAnimations(Ref<MapCameraController> renderingCamera) {
    RoutineSignal opened;
    // Registered before the trigger is fired, so the end of the animation can't slip by. The items
    // behind the gate wait for both this and the base class's animations.
    ItemAnimationController()->AddOneShotEvent(UNLOCK_ANIMATION_COMPLETE, opened.Raiser());
    SetLockState(LockState::Unlocked, false);
    co_await MapPathItem::PlayUnlockAnimations(renderingCamera);
    co_await opened.Raised();

    // Stops after the next gate, which is still activated, or at the end of the path. For level,
    // level, gate, level behind this one, the first three appear and the last stays as it is.
    for (Ref<MapPathItem> item = Next(); item; item = item->Next()) {
        co_await Activate(item, renderingCamera->EventCamera());
        if (item.As<AbstractGateController>()) break;
    }
}

MapFoodGateController::MapFoodGateController(Parts parts, Ref<AbstractIngredientDisplay> gateFeaturedIngredientDisplay)
    : AbstractGateController(std::move(parts)),
      gateFeaturedIngredientDisplay(std::move(gateFeaturedIngredientDisplay)) {}

void MapFoodGateController::InitializeLock(std::shared_ptr<LockData> record) {
    // Comes first because `Data()` below returns the record stored by this call.
    AbstractGateController::InitializeLock(std::move(record));
    const std::string& ingredientID = Data()->AssociatedIngredient();
    if (ingredientID.empty()) {
        Log::Error("No associated ingredient for Food Gate Controller: {0}", LockID());
        gateFeaturedIngredientDisplay->ClearIngredient();
        // Just the ingredient display is hidden; the lock and its label are already set up by
        // then.
        gateFeaturedIngredientDisplay->Object().SetActive(false);
        return;
    }
    const auto& world = ServiceLocator::Get<DataManager>()->CurrentWorld();
    gateFeaturedIngredientDisplay->DisplayIngredient(world->GetIngredientByID(ingredientID));
}
