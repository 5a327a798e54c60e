/*
 * Runs a node of the path: it works out progress from the data manager's completed levels and
 * shows it as stars, key and markers. InitializeNode must come first, as nearly everything else
 * reads the node's record. SetupItem draws the present state, while PlayReachAnimations handles
 * the first arrival and sees that the reach flag gets set, at once or when the present is applied.
 */
#include "map/path/map_node_controller.h"

#include <algorithm>

#include "content/world/level_data.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "engine/text/text.h"
#include "map/level_start/level_prizes.h"
#include "map/path/path_rewards.h"
#include "map/path/reach_flags.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

bool IsComplete(const std::string& levelID) {
    return ServiceLocator::Get<DataManager>()->IsLevelComplete(levelID);
}

// A complete level has no key left to give, and an ID that the current world does not know counts
// as having none.
bool HasKeyToWin(const std::string& levelID) {
    if (IsComplete(levelID)) return false;
    const auto level = ServiceLocator::Get<DataManager>()->CurrentWorld()->GetLevelByID(levelID);
    return level && LevelPrizes::IncludeKey(*level);
}

} // namespace

// The base class is initialized before the member, so it copies its two references out of the
// argument before that is moved from.
MapNodeController::MapNodeController(Parts parts)
    : MapPathItem(parts.animator, parts.present), parts(std::move(parts)) {}

void MapNodeController::InitializeNode(int nodeIndex, std::shared_ptr<NodeData> record) {
    data = std::move(record);
    // Indices start at 0 and labels at 1, so index 4 reads "5".
    parts.nodeLabel->SetText(std::to_string(nodeIndex + 1));
}

int MapNodeController::GetFirstUnfinishedLevelIndex() const {
    const auto& levels = data->NodeLevels();
    const auto unfinished = std::ranges::find_if_not(levels, IsComplete);
    return unfinished == levels.end() ? -1 : static_cast<int>(unfinished - levels.begin());
}

int MapNodeController::GetCompleteLevelCount() const {
    return static_cast<int>(std::ranges::count_if(data->NodeLevels(), IsComplete));
}

bool MapNodeController::HasActiveKeyLevel() const {
    const int next = GetFirstUnfinishedLevelIndex();
    // Above 0 rules out two cases at once: -1, when all levels are complete, and 0, when none has
    // been begun. With only the first of three levels complete, next is 1 and the second level
    // decides.
    return next > 0 && HasKeyToWin(data->NodeLevels()[next]);
}

bool MapNodeController::HasUnclaimedKeys() const {
    return std::ranges::any_of(data->NodeLevels(), HasKeyToWin);
}

bool MapNodeController::HasPathReward() const {
    // Both are needed: a present in the scene and a reward in the node's record.
    return MapPathItem::HasPathReward() && data->HasItemReward();
}

void MapNodeController::SetupItem(Ref<Canvas> canvas, bool isVisible) {
    // A hidden node goes through the rest as well, so it already looks right when it is activated
    // later.
    MapPathItem::SetupItem(std::move(canvas), isVisible);
    const bool reachable = IsReachable();
    parts.disabledStateObject->SetActive(!reachable);
    parts.selectedStateObject->SetActive(reachable && IsLocked());
    parts.keyObject->SetActive(HasUnclaimedKeys());

    int starsLeft = GetCompleteLevelCount();
    // Counts down past 0 without harm: with two complete levels and three stars, the values 2, 1,
    // 0 give on, on, off.
    for (const auto& star : parts.completedLevelObjects) star->SetActive(starsLeft-- > 0);

    if (HasPathReward()) {
        parts.present->InitializeReward(data->NodeReward());
        parts.present->Object().SetActive(!ReachFlags::IsSet(*data));
    }
}

void MapNodeController::PlayReachAnimations(Ref<MapCameraController> renderingCamera, Action onSetupComplete) {
    // The flag is saved together with the present, so a game that is closed at the gift box offers it again.
    if (HasPathReward()) {
        // Subscribed before the base class starts the routine that reveals the present, so the
        // event cannot come too early.
        parts.present->OnRewardApplied.Add(this, &MapNodeController::MarkReached);
    } else {
        MarkReached();
    }
    parts.animator->Trigger("Reached");
    MapPathItem::PlayReachAnimations(std::move(renderingCamera), std::move(onSetupComplete));
}

// From here on the map no longer reports this node as newly reached.
void MapNodeController::MarkReached() {
    ReachFlags::Set(*data);
}
