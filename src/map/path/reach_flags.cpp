/*
 * Reads and sets one player flag for each node or lock, with both calls building its name through
 * the same helper.
 */
#include "map/path/reach_flags.h"

#include "app/pn_constants.h"
#include "content/core/entity_data.h"
#include "engine/core/format.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// ReplayButtonController builds this name from the same formatter by itself, so the two must
// change together.
std::string FlagOf(const EntityData& nodeOrLock) {
    return Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, nodeOrLock.ID());
}

} // namespace

bool ReachFlags::IsSet(const EntityData& nodeOrLock) {
    return ServiceLocator::Get<DataManager>()->HasPlayerFlag(FlagOf(nodeOrLock));
}

void ReachFlags::Set(const EntityData& nodeOrLock) {
    ServiceLocator::Get<DataManager>()->SetPlayerFlag(FlagOf(nodeOrLock));
}
