/*
 * Works out the flag of the world's first gate once per load, then checks it against the player's
 * flags every frame, so the button appears without being told that the gate has opened.
 */
#include "map/replays/replay_button_controller.h"

#include "app/pn_constants.h"
#include "content/world/lock_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "progression/data_manager.h"

using namespace Corvane;

void ReplayButtonController::InitializeReplayButton() {
    // The current world is used unchecked here, so it must be loaded before this call.
    const auto& gates = ServiceLocator::Get<DataManager>()->CurrentWorld()->WorldLocks();
    // A world without gates leaves the value empty, which keeps the button hidden.
    currentUnlockValue = gates.empty() ? "" : Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, gates.front()->ID());
    UpdateVisibility();
}

void ReplayButtonController::UpdateVisibility() {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto& world = data->CurrentWorld();
    if (!world) return;
    button->SetActive(!currentUnlockValue.empty() && data->HasPlayerFlag(currentUnlockValue) &&
                      world->TypeOfWorld() != WorldData::WorldType::Event);
}
