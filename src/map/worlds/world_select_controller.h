#pragma once

#include <memory>
#include <vector>

#include "content/world/world_data.h"
#include "engine/ui/controls/recycling_list.h"
#include "framework/popups/animated_popup.h"
#include "map/scene/world_load_action.h"

class Image;
class Text;
class TextFillBar;
class WorldEventBannerController;

/// A world's card on the world select popup: a lock and its nodes while it is locked, then a bar of its levels.
class WorldSelectIcon : public Component {
public:
    WorldSelectIcon(Ref<SceneObject> lockObject, Ref<Text> nodeCompletion, Ref<TextFillBar> worldCompletionBar);

    void SetupWorldSelect(bool locked, const WorldData::WorldCompletionReport& report);

private:
    Ref<SceneObject> lockObject;
    Ref<Text> nodeCompletion;
    Ref<TextFillBar> worldCompletionBar;
};

/// One world's place in the strip. A tap chooses the world or, while that is locked, opens its preview.
class WorldSelectCell : public ListCell {
public:
    explicit WorldSelectCell(Ref<SceneObject> iconParent) : iconParent(std::move(iconParent)) {}

    void Initialize(std::shared_ptr<WorldData> world);
    const std::shared_ptr<WorldData>& Data() const { return data; }
    void HandleCellSelected();

    Event<WorldSelectCell&> OnCellSelected;

private:
    Ref<SceneObject> iconParent;
    Ref<WorldSelectIcon> worldSelectIcon;
    std::shared_ptr<WorldData> data;
};

/// The cell after the last world.
class ComingSoonCell : public ListCell {};

/// The world select popup: the standard worlds in a strip, over the live event's banner.
class WorldSelectController : public Corvane::AnimatedPopup, public ListDataSource {
public:
    struct Parts {
        Ref<RecyclingList> scroller;
        Template<WorldSelectCell> worldSelectCellTemplate;
        Template<ComingSoonCell> comingSoonCell;
        float cellWidth;
        Ref<WorldEventBannerController> worldEventBanner;
    };

    explicit WorldSelectController(Parts parts) : parts(std::move(parts)) {}

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;

    int GetNumberOfCells() override { return static_cast<int>(worldData.size()) + 1; }
    float GetCellViewSize(int /*dataIndex*/) override { return parts.cellWidth; }
    Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    /// Also raised for the world that the player is in.
    WorldSelectedEvent OnWorldSelected;

private:
    void HandleCellSelected(WorldSelectCell& cell);
    void Choose(const std::string& worldID, WorldLoadAction action);

    Parts parts;
    std::vector<std::shared_ptr<WorldData>> worldData;
};

/// A look at a world that is still locked, and which world to beat first.
class WorldPreviewPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto UNLOCK_WORLD_FORMATTER_LOCKEY = "PlayerMessage_40";

    struct Parts {
        Ref<Text> worldNameTextField;
        Ref<Text> worldDescriptionTextField;
        Ref<Text> unlockWorldTextField;
        Ref<Image> worldPreviewImage;
    };

    explicit WorldPreviewPopup(Parts parts) : parts(std::move(parts)) {}

    void DisplayWorld(const WorldData& world);

private:
    Parts parts;
};

Template<WorldSelectController> WorldSelectPopupTemplate();
Template<WorldSelectIcon> WorldSelectIconTemplate(std::shared_ptr<WorldData> world);
Template<WorldPreviewPopup> WorldPreviewPopupTemplate();
