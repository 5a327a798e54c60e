/*
 * Switches one popup between announcing a new world and saying that more are to come, and records
 * in a player flag which of them was shown.
 */
#include "map/worlds/world_unlocked_popup.h"

#include "app/pn_constants.h"
#include "app/ui_kit/pictures.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "progression/data_manager.h"

using namespace Corvane;

void WorldUnlockedPopup::Initialize(const std::shared_ptr<WorldData>& nextWorld) {
    // Both groups are set on every call, so the result does not depend on which objects the layout
    // left active.
    for (const auto& object : parts.comingSoonDisplay) object->SetActive(nextWorld == nullptr);
    for (const auto& object : parts.newWorldDisplay) object->SetActive(nextWorld != nullptr);

    const auto data = ServiceLocator::Get<DataManager>();
    if (!nextWorld) {
        // There is no next world here, so the flag is tied to the world that the player is in.
        data->SetPlayerFlag(Format(PNConstants::HAS_SHOWN_COMING_SOON_FORMATTER, data->CurrentWorld()->ID()));
        return;
    }
    data->SetPlayerFlag(Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, nextWorld->ID()));
    parts.unlockedWorldName->SetText(nextWorld->DisplayName());
    kit::Show(parts.unlockedWorldImage, nextWorld->WorldSelectSprite().value_or(ResourceAddress()));
}
