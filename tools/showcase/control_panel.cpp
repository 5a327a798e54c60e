/*
 * Builds the panel of interface controls, one helper for each kind. `BuildControlPanel` first
 * makes the rows and then fills them, so the order of its calls sets the order of the panel's
 * children. The controls work through callbacks that capture references to the parts they change:
 * a tap updates a label, the switch fades the icon grid, and the dropdown sets the language. The
 * long list and the scrolling grid show content larger than their view.
 */
#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/json/json_value.h"
#include "engine/sound/audio_source.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/particle_graphic.h"
#include "showcase/griddle.h"
#include "showcase/showcase.h"
#include "showcase/widgets.h"

namespace showcase {
namespace {

/// A thousand numbered cards.
class NumberList : public Component, public ListDataSource {
public:
    int GetNumberOfCells() override { return 1000; }
    float GetCellViewSize(int) override { return 130; }
    // Sets the text on every call, as a cell from the list may have shown another number before.
    // Index 0 shows 1.
    Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex) override {
        const auto cell = list.GetCellView(cellTemplate);
        cell->Object().GetComponentInChildren<Text>()->SetText(Format("{0}", dataIndex + 1));
        return cell;
    }

private:
    // `GetCellView` looks for a `Text` among the children, so the cell must have one, though it
    // starts empty.
    static Ref<ListCell> BuildCell(Ref<SceneObject> root) {
        root->AddComponent<Image>(Assets::FindSprite("atlas_ui/Card_Premium"));
        AddText(*root, "", {110, 60});
        return root->AddComponent<ListCell>();
    }

    Template<ListCell> cellTemplate{"Cell", BuildCell};
};

/// Gives the graphic on its object a shadow.
class DropShadow : public MeshModifier {
public:
    void ModifyMesh(Mesh& mesh) override {
        // A copy, because a vector may not insert a range of its own elements.
        std::vector<Quad> shadow = mesh.quads;
        for (Quad& quad : shadow) {
            // Keeps `uv`, so the shadow has the outline of the sprite, and replaces the colour
            // with a translucent black.
            for (Vertex& corner : quad.corners) corner = {corner.position + Vec2(8, -8), corner.uv, {0, 0, 0, 80}};
        }
        // Quads are drawn in order, so the shadow goes in front of the others in the list to lie
        // beneath them.
        mesh.quads.insert(mesh.quads.begin(), shadow.begin(), shadow.end());
    }
};

void AddCountingButton(SceneObject& row) {
    SceneObject& face = AddImage(row, "Button", "atlas_ui/Button_Go", {300, 110})->Object();
    const auto label = AddText(face, "Taps: 0", {260, 70});
    const auto confetti = ParticleGraphic::AddTo(
        AddBox(face, "Confetti", {}), {.sprites = {Assets::FindSprite("atlas_effects/Confetti")},
                                       .colours = {Colour::Hex(0xe8503f), Colour::Hex(0x3fb3ab), Colour::Hex(0xffb92e)},
                                       .burst = 40,
                                       .direction = {40, 140},
                                       .speed = {200, 600},
                                       .gravity = 900,
                                       .spin = {-300, 300},
                                       .tumble = {1, 3}});
    const auto sound = face.AddComponent<AudioSource>();
    sound->SetClip(Assets::TryFindClip("sfx/button"));
    // The count sits behind a shared pointer, as the callback cannot change its own captures and
    // copies of it should share one count.
    face.AddComponent<Button>()->OnClick.Add(label, [=, taps = std::make_shared<int>()] {
        label->SetText(Format("Taps: {0}", ++*taps));
        Log::Info(label->GetText());
        confetti->Play();
        sound->Play();
    });
}

// Starts as on, to match the sprite the image is made with. From then on the callback changes the
// sprite and the fading together.
void AddSwitch(SceneObject& row, Ref<CanvasGroup> faded) {
    const auto image = AddImage(row, "Switch", "atlas_ui/Switch_On", {156, 78});
    image->Object().AddComponent<Toggle>(true)->OnValueChanged.Add(image, [=](bool on) {
        image->SetSprite(Assets::FindSprite(on ? "atlas_ui/Switch_On" : "atlas_ui/Switch_Off"));
        faded->SetAlpha(on ? 1 : 0.4f);
    });
}

// Builds one entry of the dropdown in `AddLanguageChoice`. Four of them, each 60 high, take up 240
// of the 280 that the list has.
Ref<Button> BuildOption(Ref<SceneObject> root) {
    RectTransform::Of(*root).SetSize({180, 60});
    AddText(*root, "", {180, 60}, {}, INK);
    return root->AddComponent<Button>();
}

void AddLanguageChoice(SceneObject& row) {
    SceneObject& face = AddImage(row, "Language", "atlas_ui/Button_Teal", {200, 104})->Object();
    const auto caption = AddText(face, "", {160, 60});
    SceneObject& list = AddImage(face, "List", "atlas_ui/Card", {200, 280})->Object();
    // Hangs the list below the button: measured between centres, its top is at -190 + 140 = -50,
    // and the button's lower edge at -52.
    RectTransform::Of(list).SetAnchoredPosition({0, -190});
    list.AddComponent<LinearLayout>(Axis::Vertical, LinearLayout::Settings{});
    // The list fills two parts at once, as the options are placed directly in the object that
    // holds them.
    const auto choice = face.AddComponent<Dropdown>(Dropdown::Parts{caption, list, list, {"Option", BuildOption}});
    // Comes before the callback is added, so that filling in the options cannot switch the
    // language. The options are themselves the codes handed to `Localization`, so a change to
    // these labels changes the codes too.
    choice->SetOptions({"en", "fr", "de", "ja"});
    choice->OnValueChanged.Add(
        choice, [choice] { Engine::Local<Localization>().SetCurrentLanguageCode(choice->SelectedOption()); });
}

// Both texts take up the same box, so what is typed appears where the hint stood. Without rich
// text, tags that someone types are shown as plain characters.
void AddInputField(SceneObject& row) {
    SceneObject& well = AddImage(row, "Input", "atlas_ui/Well", {256, 90})->Object();
    const auto label = AddText(well, "", {220, 60}, {.wrap = false, .richText = false}, INK);
    const auto hint = AddText(well, "Type here", {220, 60}, {.size = 30}, INK.WithAlpha(0.4f));
    well.AddComponent<InputField>(label, hint->Object());
}

void AddFills(SceneObject& panel) {
    SceneObject& row = AddRow(panel, 96);
    AddImage(row, "Bar", "atlas_ui/Fill_Go", {250, 44})->SetFillAmount(0.8f);
    // At 0.65, the first icon is filled to about 62 of its 96 units, and the second through 234 of
    // 360 degrees.
    for (const FillDirection direction : {FillDirection::Up, FillDirection::Clockwise}) {
        const auto icon = AddImage(row, "Filled", "atlas_icons/Icon_Soft", {96, 96});
        icon->SetFillDirection(direction);
        icon->SetFillAmount(0.65f);
    }
}

void AddList(SceneObject& panel) {
    SceneObject& view = AddBox(panel, "Numbers", {480, 110});
    const auto list =
        view.AddComponent<RecyclingList>(RectTransform::Of(AddBox(view, "Content", {480, 110})), Axis::Horizontal, 10);
    // The source is handed over as a bare pointer. As a component of the same object as the list,
    // it stays with it.
    list->SetDataSource(view.AddComponent<NumberList>().Get());
    // The list needs its source before it can load, and its data before it can jump. It opens at
    // index 500, the card that reads 501.
    list->ReloadData();
    list->JumpToDataIndex(500);
}

Ref<CanvasGroup> AddGrid(SceneObject& panel) {
    SceneObject& view = AddImage(panel, "Icons", "atlas_ui/Well", {480, 200})->Object();
    SceneObject& grid = AddBox(view, "Content", {480, 0});
    // Between the paddings 448 units remain, enough for five columns: 5 * 76 + 4 * 12 = 428. The
    // 17 icons thus need four rows, 372 high with padding, which is more than the view's 200 and
    // makes it scroll.
    grid.AddComponent<GridLayout>(GridLayout::Settings{.cellSize = Vec2(76), .spacing = Vec2(12), .padding = 16});
    // The content starts with a height of 0 and gets its real one from here.
    grid.AddComponent<ContentSizeFitter>(Fit::Height);
    // The loop variable is a `std::string` so that `+` can join it to the sprite's path.
    for (const std::string icon : {"Hard", "Life", "Key", "Star", "Candy", "Time", "Dish", "Flame", "Trash", "Lock",
                                   "Gift", "Map", "Truck", "Book", "Gear", "Bell", "Shop"}) {
        AddImage(grid, icon, "atlas_icons/Icon_" + icon, Vec2(76))->Object().AddComponent<DropShadow>();
    }
    view.AddComponent<ScrollView>(RectTransform::Of(grid), Axis::Vertical);
    // Sits on the view and not on the grid, so the switch fades the background along with the
    // icons.
    return view.AddComponent<CanvasGroup>();
}

void AddFigure(SceneObject& panel) {
    // The stand keeps a fixed place in the panel, while the figure inside it can be scaled and
    // shifted freely.
    SceneObject& figure = AddBox(AddBox(panel, "Stand", {480, 150}), "Figure", {});
    // Takes only the skeleton from the prefab; its animator, steam and collider play no part here.
    const auto skeleton = SkeletonData::Read(Json::ParseRecord(GRIDDLE).RecordAt("skeleton"));
    figure.AddComponent<SkeletonGraphic>(skeleton)->GetSkeleton().SetAnimation(0, "Toss", true);
    figure.SetLocalScale(Vec2(0.45f));
    RectTransform::Of(figure).SetAnchoredPosition({0, -70});
}

} // namespace

void BuildControlPanel(SceneObject& canvas) {
    SceneObject& panel = AddPanel(canvas, "Controls", 1);
    AddFigure(panel);
    SceneObject& buttons = AddRow(panel, 110);
    SceneObject& fields = AddRow(panel, 104);
    AddFills(panel);
    AddList(panel);
    AddCountingButton(buttons);
    // The grid has to exist before the switch that fades it, though the switch sits in a row made
    // earlier.
    AddSwitch(buttons, AddGrid(panel));
    AddLanguageChoice(fields);
    AddInputField(fields);
}

} // namespace showcase
