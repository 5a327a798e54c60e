/*
 * Runs the world select popup and the preview of a locked world. On opening, the controller reads
 * the list of worlds and serves as the scroller's data source, giving each cell its world as it
 * comes into view. A tap on an unlocked world goes from the cell to Choose, which raises
 * OnWorldSelected and closes the popup; a locked one opens the preview instead. The event banner's
 * choices also go through Choose.
 */
#include "map/worlds/world_select_controller.h"

#include "app/pn_constants.h"
#include "app/ui_kit/pictures.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/popups/popup_manager.h"
#include "framework/widgets/displays.h"
#include "map/events/world_event_displays.h"
#include "progression/data_manager.h"

using namespace Corvane;

WorldSelectIcon::WorldSelectIcon(Ref<SceneObject> lockObject, Ref<Text> nodeCompletion,
                                 Ref<TextFillBar> worldCompletionBar)
    : lockObject(std::move(lockObject)),
      nodeCompletion(std::move(nodeCompletion)),
      worldCompletionBar(std::move(worldCompletionBar)) {}

void WorldSelectIcon::SetupWorldSelect(bool locked, const WorldData::WorldCompletionReport& report) {
    lockObject->SetActive(locked);
    nodeCompletion->SetText(Format(PNConstants::PROGRESS_FORMATTER, report.ActiveNodeCount(), report.TotalNodeCount()));

    const int done = report.CompletedLevels();
    const int all = report.TotalLevelCount();
    // The bar and the lock object are switched in opposite ways, so a card shows one or the other.
    worldCompletionBar->Object().SetActive(!locked);
    // A world without levels gets an empty bar instead of a division by zero. The casts keep the
    // fraction: 3 of 12 gives 0.25, where integer division would give 0.
    worldCompletionBar->SetFill(all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 0);
    worldCompletionBar->SetText(Format(PNConstants::PROGRESS_FORMATTER, done, all));
}

void WorldSelectCell::Initialize(std::shared_ptr<WorldData> world) {
    // The list reuses its cells, so the icon of the world shown before has to go first, or two
    // would lie on top of each other.
    if (worldSelectIcon) worldSelectIcon->Object().Destroy();
    data = std::move(world);
    Object().SetName(data->ID());
    // Uses data, because world was moved from above and is now empty.
    worldSelectIcon = WorldSelectIconTemplate(data).Instantiate(iconParent);
    worldSelectIcon->SetupWorldSelect(!ServiceLocator::Get<DataManager>()->IsWorldUnlocked(data->ID()),
                                      data->GetCompletionReport());
}

void WorldSelectCell::HandleCellSelected() {
    // The lock state is read at the tap, not remembered from when the cell was filled.
    if (ServiceLocator::Get<DataManager>()->IsWorldUnlocked(data->ID())) {
        OnCellSelected(*this);
    } else {
        ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(WorldPreviewPopupTemplate())->DisplayWorld(*data);
    }
}

void WorldSelectController::OnPopupWillOpen(Ref<PopupManager> manager) {
    AnimatedPopup::OnPopupWillOpen(manager);
    // Must be filled before ReloadData, since the number of cells and their contents come from
    // this list.
    worldData = ServiceLocator::Get<DataManager>()->GetLoadedWorldData(false);
    parts.scroller->SetDataSource(this);
    parts.scroller->ReloadData();
    parts.worldEventBanner->OnEventWorldSelected.Add(this, &WorldSelectController::Choose);
}

Ref<ListCell> WorldSelectController::GetCellView(RecyclingList& list, int dataIndex) {
    // The list is told of one cell more than there are worlds. With 5 worlds, indices 0 to 4 are
    // worlds and index 5 is the coming-soon cell.
    if (dataIndex >= std::ssize(worldData)) return list.GetCellView(parts.comingSoonCell);
    const auto cell = list.GetCellView(parts.worldSelectCellTemplate);
    cell->Initialize(worldData[dataIndex]);
    // A reused cell may still carry this subscription, and a second one would raise the choice
    // twice for a single tap.
    cell->OnCellSelected.RemoveAll(this);
    cell->OnCellSelected.Add(this, &WorldSelectController::HandleCellSelected);
    return cell;
}

void WorldSelectController::HandleCellSelected(WorldSelectCell& cell) {
    Choose(cell.Data()->ID(), WorldLoadAction::None);
}

void WorldSelectController::Choose(const std::string& worldID, WorldLoadAction action) {
    if (OnWorldSelected.IsEmpty()) return;
    // Raised before closing, because worldID can refer to a string held by a cell's world.
    OnWorldSelected(worldID, action);
    ClosePopup();
}

void WorldPreviewPopup::DisplayWorld(const WorldData& world) {
    const auto data = ServiceLocator::Get<DataManager>();
    parts.worldNameTextField->SetText(world.DisplayName());
    parts.worldDescriptionTextField->SetText(world.Description());
    kit::Show(parts.worldPreviewImage, world.MapPreviewBanner().value_or(ResourceAddress()));
    // A world that no other world unlocks leaves the unlock text as the layout made it.
    if (const auto before = data->GetUnlockingWorld(world)) {
        parts.unlockWorldTextField->SetText(
            Format(data->GetTranslation(UNLOCK_WORLD_FORMATTER_LOCKEY), before->DisplayName()));
    }
}
