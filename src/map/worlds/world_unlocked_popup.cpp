#include "map/worlds/world_unlocked_popup.h"

#include "app/pn_constants.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "progression/data_manager.h"

using namespace Corvane;

void WorldUnlockedPopup::Initialize(const std::shared_ptr<WorldData>& nextWorld) {
    // TODO: show the world's name and picture, or the notice.
    const auto dataManager = ServiceLocator::Get<DataManager>();
    dataManager->SetPlayerFlag(
        nextWorld ? Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, nextWorld->ID())
                  : Format(PNConstants::HAS_SHOWN_COMING_SOON_FORMATTER, dataManager->CurrentWorld()->ID()));
}
