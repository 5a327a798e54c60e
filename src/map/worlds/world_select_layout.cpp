/*
 * Lays out the world select popup, its cells and cards, and the preview of a locked world. The
 * templates at the end pair an object name with a builder. Each builder creates the visible nodes
 * and hands the ones that change to a component, which fills them later. World cards are built
 * apart from their cells, so a reused cell can swap its card and keep its button.
 */
#include "app/popups/popup_template.h"
#include "app/streaming/object_resource.h"
#include "app/ui_kit/kit.h"
#include "map/events/world_event_displays.h"
#include "map/events/world_event_layouts.h"
#include "map/worlds/world_layouts.h"
#include "map/worlds/world_select_controller.h"

using namespace Corvane;

namespace {

// Used for every cell, the coming-soon one included. The framed picture is 500 wide, which leaves
// 60 of the cell's width beside it.
constexpr float CELL_WIDTH = 560;
// Matches the world art at ART_SCALE: 640 by 480 times 0.75 is 480 by 360.
constexpr Vec2 PICTURE_SIZE{480, 360};
/// A world's own art is 640 by 480.
constexpr float ART_SCALE = 0.75f;

Ref<WorldSelectCell> BuildWorldCell(Ref<SceneObject> root) {
    const auto button = root->AddComponent<Button>();
    // What AddFeel returns becomes the cell's icon parent, so each world's card is created under
    // it.
    const auto cell = root->AddComponent<WorldSelectCell>(kit::AddFeel(button));
    // Wired once when the cell is built. It stays valid when the cell is reused, because the
    // handler reads whichever world the cell holds at the time.
    button->OnClick.Add(cell, &WorldSelectCell::HandleCellSelected);
    return cell;
}

// Has no button, so a tap on it chooses nothing.
Ref<ComingSoonCell> BuildComingSoonCell(Ref<SceneObject> root) {
    const kit::Node card = kit::Card(root, "Card", kit::CardStyle::Teal).Fill();
    const kit::Node stage = kit::Box(card, "Stage").CentredAt(kit::CENTRE, {0, 70});
    kit::Sunburst(stage, 420, kit::WHITE);
    kit::Icon(stage, "Truck", 260).Animated(kit::BOB);
    kit::Label(card, "World_ComingSoon", kit::HEADING).Size(480, 130).At(kit::BOTTOM, {0, 50});
    return root->AddComponent<ComingSoonCell>();
}

Ref<WorldSelectIcon> BuildWorldIcon(Ref<SceneObject> root, const WorldData& world) {
    const kit::Node card = kit::Card(kit::Node(root).Fill(), "Card").Fill();
    const kit::Node place = BuildFramedPicture(card, "Art", PICTURE_SIZE);
    // BuildFramedPicture returns the inner picture, so the frame, its parent, is what has to be
    // placed.
    kit::Node(*place->Parent()).At(kit::TOP, {0, -24});
    // The art is optional; a world without it keeps the plain framed picture.
    if (const auto& art = world.WorldSelectTemplate())
        ObjectResource<SceneObject>(*art).Instantiate(place.Scaled(ART_SCALE));
    kit::Value(card, "Name", kit::HEADING, world.DisplayName()).Size(500, 72).At(kit::BOTTOM, {0, 112});

    // Shade, lock icon and node count hang under this node, so switching it off hides them
    // together. The level bar is a child of the card instead, because it shows in the opposite
    // case.
    const kit::Node lock = kit::Box(card, "Locked").Fill();
    // The shade is 492 by 372, which is 4 inside the 500 by 380 frame on each side. Its offset of
    // -28 is the frame's -24 plus that 4. A change to the frame's size or place has to be repeated
    // here.
    kit::Surface(lock, "Shade", "atlas_ui/Rounded", kit::DIM.WithAlpha(0.45f))
        .Size(PICTURE_SIZE.x + 12, PICTURE_SIZE.y + 12)
        .At(kit::TOP, {0, -28});
    kit::Icon(lock, "Lock", 170).CentredAt(kit::TOP, {0, -210});
    const auto nodes = kit::Pill(lock, "Nodes", "Map").At(kit::BOTTOM, {0, 28});
    const auto bar = kit::Bar(card, "Levels", kit::Tone::Gold, "Star").Size(420, 64).At(kit::BOTTOM, {10, 40});
    // The lock node is passed whole, but of the pill only its label, since only the text changes.
    return root->AddComponent<WorldSelectIcon>(lock, kit::LabelOf(nodes), bar);
}

Ref<WorldSelectController> BuildWorldSelect(Ref<SceneObject> root) {
    const auto page = kit::Page(root, {.title = "Map_Worlds", .tone = kit::Tone::Teal});
    page.body.AsColumn({.spacing = 8});
    kit::ClosesPopup(page.close);
    // The members of a braced list are evaluated in order, so the strip joins the column before
    // the banner and comes first in it. Reordering Parts would mean reordering these too, and with
    // them the layout.
    return MakePopup<WorldSelectController>(
        root, WorldSelectController::Parts{
                  .scroller = kit::DataList(page.body, "Worlds", Axis::Horizontal, {.padding = {36, 12}}).Height(620),
                  .worldSelectCellTemplate = {"WorldCell", BuildWorldCell},
                  .comingSoonCell = {"ComingSoonCell", BuildComingSoonCell},
                  .cellWidth = CELL_WIDTH,
                  .worldEventBanner = BuildWorldEventBanner(page.body),
              });
}

// The title, description, unlock text and picture are all filled in by DisplayWorld, which has to
// be called once the popup exists.
Ref<WorldPreviewPopup> BuildWorldPreview(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.width = 960, .tone = kit::Tone::Teal, .closeButton = true});
    const auto picture = BuildFramedPicture(dialog.body, "Banner", {800, 400});
    const auto description = kit::Paragraph(dialog.body, "");
    const kit::Node note = kit::Card(dialog.body, "Locked", kit::CardStyle::Gold).AsRow({.padding = {28, 20, 28, 28}});
    kit::Icon(note, "Lock");
    const auto unlock = kit::Value(note, "Unlock", kit::STRONG.Left()).Size(640, 96);
    kit::ClosesPopup(dialog.close);
    // Filled by position: name, description, unlock text, picture. The first three members have
    // the same type, so check the order here when Parts changes.
    return MakePopup<WorldPreviewPopup>(root, WorldPreviewPopup::Parts{dialog.title, description, unlock, picture});
}

} // namespace

Template<WorldSelectController> WorldSelectPopupTemplate() {
    return {"Popup_WorldSelect", BuildWorldSelect};
}

Template<WorldSelectIcon> WorldSelectIconTemplate(std::shared_ptr<WorldData> world) {
    // Capturing the shared pointer by value keeps the world alive for as long as the template can
    // still build an icon from it.
    return {"WorldIcon", [world](Ref<SceneObject> root) { return BuildWorldIcon(root, *world); }};
}

Template<WorldPreviewPopup> WorldPreviewPopupTemplate() {
    return {"Popup_WorldPreview", BuildWorldPreview};
}
