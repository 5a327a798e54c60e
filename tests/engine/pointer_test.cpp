/*
 * Sends presses, swipes, taps and wheel turns through input and hit testing and checks who
 * answers. TapLog writes down the events that reach its object, and Numbers feeds a recycling list
 * whose cells carry a TapLog too. Places are measured from the centre of the canvas, and
 * rectangles added later lie in front, which the covering and grouping tests rely on.
 */
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/collider.h"
#include "engine/input/hit_test.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {

class TapLog : public Component, public TapHandler {
public:
    void HandlePointerDown(const PointerEvent&) override { heard += "down "; }
    void HandlePointerUp(const PointerEvent&) override { heard += "up "; }
    void HandlePointerExit(const PointerEvent&) override { heard += "exit "; }
    void HandlePointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

/// A thousand entries of 100 pixels in a list that is 300 long.
class Numbers : public Component, public ListDataSource {
public:
    int GetNumberOfCells() override { return 1000; }
    float GetCellViewSize(int) override { return 100; }
    Ref<ListCell> GetCellView(RecyclingList& list, int) override {
        return list.GetCellView(Template<ListCell>("Cell", [](Ref<SceneObject> root) {
            root->AddComponent<TapLog>();
            return root->AddComponent<ListCell>();
        }));
    }

    static Ref<RecyclingList> AddList(UiFixture& ui, Axis axis) {
        const auto view = ui.AddRect(ui.root, {300, 300});
        const auto list = view->AddComponent<RecyclingList>(RectTransform::Of(*ui.AddRect(view, {300, 300})), axis);
        list->SetDataSource(view->AddComponent<Numbers>().Get());
        list->ReloadData();
        return list;
    }
};

} // namespace

TEST(Pointer, ReachesAColliderThroughItsCameraWhileTimeStandsStill) {
    UiFixture ui;
    Time::SetTimeScale(0);
    SceneObject::Create("Camera")
        ->AddComponent<Camera>(Camera::Settings{.isMain = true})
        ->Object()
        .SetPosition({20, 0});
    const auto station = SceneObject::Create("Station");
    // This is 3 units right of the camera and is met at 300 points, so 100 points make a unit and
    // the collider, 2 units wide, spans 200 to 400.
    station->SetPosition({23, 0});
    station->AddComponent<Collider2D>(Vec2(2, 2));
    const auto taps = station->AddComponent<TapLog>();
    // Covers 350 to 450, so a press at 380 meets the image although the collider lies there too.
    ui.AddRect(ui.root, {100, 100}, {400, 0})->AddComponent<Image>(Colour::Black());

    struct Case {
        std::vector<Vec2> path;
        std::string heard;
    };
    // A click needs both the press and the release on the collider; leaving in between does no
    // harm if the pointer comes back.
    for (const auto& c : {Case{{{300, 0}}, "down up click "}, Case{{{300, 0}, {100, 0}}, "down exit up "},
                          Case{{{300, 0}, {100, 0}, {250, 0}}, "down exit up click "}, Case{{{100, 0}, {300, 0}}, ""},
                          Case{{{380, 0}}, ""}}) {
        taps->heard.clear();
        ui.Swipe(c.path);
        EXPECT_EQ(taps->heard, c.heard);
    }
}

TEST(Pointer, APauseEndsAPressWithoutAClick) {
    UiFixture ui;
    const auto taps = ui.AddRect(ui.root, {100, 100})->AddComponent<TapLog>();
    Input::Get().PointerDown(ui.WindowPoint({0, 0}));
    // The pause ends the press with an "up", so the real release afterwards finds nothing to end
    // and makes no click.
    ui.engine->SetPaused(true);
    ui.engine->SetPaused(false);
    Input::Get().PointerUp(ui.WindowPoint({0, 0}));
    ui.RunFrames();
    EXPECT_EQ(taps->heard, "down up ");
}

TEST(Pointer, AGroupLocksOrLetsThrough) {
    struct Case {
        float alpha;
        bool interactable, blocks;
        std::string clicked;
    };
    // A group that blocks but is not interactable swallows the tap. One that does not block, or
    // has zero alpha, lets it fall through to the button behind.
    for (const auto& c : {Case{1, true, true, "front"}, Case{1, false, true, ""}, Case{1, true, false, "back"},
                          Case{0, true, true, "back"}}) {
        UiFixture ui;
        std::string clicked;
        ui.AddRect(ui.root, {100, 100})->AddComponent<Button>()->OnClick.Add(&ui, [&] { clicked = "back"; });
        // Its own size of zero does not matter, since its settings work on the button inside it.
        const auto group = ui.AddRect(ui.root, {0, 0})->AddComponent<CanvasGroup>();
        ui.AddRect(group->Object(), {100, 100})->AddComponent<Button>()->OnClick.Add(&ui, [&] { clicked = "front"; });
        group->SetAlpha(c.alpha);
        group->SetInteractable(c.interactable);
        group->SetBlocksRaycasts(c.blocks);
        ui.Tap({0, 0});
        EXPECT_EQ(clicked, c.clicked);
        EXPECT_EQ(HitTest::Tappables().size(), c.clicked.empty() ? 0u : 1u);
    }
}

TEST(Pointer, AHalfCoveredButtonIsOfferedAtAPointThatHitsIt) {
    UiFixture ui;
    const auto button = ui.AddRect(ui.root, {200, 100});
    button->AddComponent<Button>();
    // Covers -140 to 60 of the button's -100 to 100, so only 60 to 100 stays free. With the
    // window's centre at 960, that part begins at 1020.
    ui.AddRect(ui.root, {200, 100}, {-40, 0})->AddComponent<Image>(Colour::Black());
    const auto point = HitTest::FindTapPoint(*button);
    ASSERT_TRUE(point);
    EXPECT_GT(point->x, 1020);
    EXPECT_EQ(HitTest::TapTargetAt(*point), button);
}

TEST(Toggle, AGroupKeepsOneOnAndCanBeSetSilently) {
    UiFixture ui;
    const auto group = ui.root->AddComponent<ToggleGroup>();
    const auto left = ui.AddRect(ui.root, {100, 100}, {-100, 0})->AddComponent<Toggle>(true);
    const auto right = ui.AddRect(ui.root, {100, 100}, {100, 0})->AddComponent<Toggle>();
    std::vector<bool> changes;
    for (const auto& toggle : {left, right}) {
        toggle->SetGroup(group);
        toggle->OnValueChanged.Add(&ui, [&](bool on) { changes.push_back(on); });
    }
    ui.Tap({100, 0});
    // The second tap finds right already on, and the group keeps it so. The changes are thus left
    // going off, then right going on, and the silent set adds none.
    ui.Tap({100, 0});
    EXPECT_TRUE(right->IsOn() && !left->IsOn());
    left->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(right->IsOn());
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST(Scrolling, ADragFromACellScrollsAndGlidesInsteadOfClicking) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        UiFixture ui;
        const auto list = Numbers::AddList(ui, axis);
        // Points the way a finger moves to bring later cells into view: left in a row, up in a
        // column.
        const Vec2 forward = axis == Axis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
        const auto middle = HitTest::TapTargetAt(ui.WindowPoint({0, 0}));
        EXPECT_EQ(middle->GetComponent<ListCell>()->DataIndex(), 1);

        ui.Swipe({{0, 0}, forward * 50.0f, forward * 100.0f});
        ui.RunSeconds(3);
        EXPECT_EQ(middle->GetComponent<TapLog>()->heard, "down up ");
        // The finger covers only 100 pixels; the rest of the way is the glide after the release.
        EXPECT_GT(list->Offset(), 300);
        EXPECT_LE(list->Content().Object().ChildCount(), 4);
        const auto cell = HitTest::TapTargetAt(ui.WindowPoint({0, 0}))->GetComponent<ListCell>();
        // Offset plus half the view is the place under the middle: 420 + 150 = 570 lies in cell 5.
        EXPECT_EQ(cell->DataIndex(), int(list->Offset() + 150) / 100);
        EXPECT_FALSE(HitTest::TapTargetAt(ui.WindowPoint(forward * 152.0f)));
    }
}

TEST(Scrolling, TheWheelMovesItAndTheEndsHold) {
    UiFixture ui;
    const auto list = Numbers::AddList(ui, Axis::Vertical);
    ui.Swipe({{0, 0}, {0, -140}});
    EXPECT_LT(list->Offset(), 0);
    ui.RunSeconds(1);
    EXPECT_EQ(list->Offset(), 0);

    Input::Get().Wheel(ui.WindowPoint({0, 0}), -2);
    ui.RunSeconds(1);
    EXPECT_NEAR(list->Offset(), 320, 0.1f);

    list->JumpToDataIndex(999);
    // The offset ends at 1000 * 100 - 300, so that the view stays full, although cell 999 itself
    // begins at 99'900.
    EXPECT_EQ(list->Offset(), 99'700);
}
