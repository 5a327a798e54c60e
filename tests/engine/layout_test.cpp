/*
 * Checks where anchors, layout groups and size fitters place rectangles. Each test builds a small
 * tree under the root of a UiFixture, runs frames where the layout needs them, and compares exact
 * corners. PlaceOf gives a rectangle in its parent's space; in these tests a parent's centre is 0,
 * so a row of 600 runs from -300 to 300.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_fixture.h"

namespace {

/// Like a text: the narrower, the taller.
class Wrapping : public Graphic {
public:
    float PreferredHeight(float width) override {
        ++timesMeasured;
        // The area stays constant: at a width of 300, an area of 12000 needs a height of 40.
        return area / width;
    }

    float area = 12000;
    int timesMeasured = 0;
};

Rect PlaceOf(Ref<SceneObject> object) {
    const Rect local = RectTransform::Of(*object).LocalRect();
    return {local.min + object->LocalPosition(), local.max + object->LocalPosition()};
}

} // namespace

TEST(Anchors, ACornerStaysInItsCornerOnEveryScreenShape) {
    UiFixture ui;
    RectTransform& corner = RectTransform::Of(*ui.AddRect(ui.root, {100, 100}));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-30, -30});

    struct Case {
        Vec2 screen, canvas;
    };
    for (auto c :
         {Case{{1280, 720}, {1920, 1080}}, Case{{1024, 768}, {1920, 1440}}, Case{{2560, 1080}, {2560, 1080}}}) {
        Screen::Resize(int(c.screen.x), int(c.screen.y));
        ui.RunFrames();
        EXPECT_LT(glm::distance(RectTransform::Of(*ui.root).Size(), c.canvas), 0.01f);
        // The offset is in canvas units and the corner in screen pixels: at 1280 by 720 the scale
        // is 2/3, so 30 units become 20 pixels.
        EXPECT_LT(glm::distance(corner.WorldRect().max, c.screen - 30.0f * c.screen / c.canvas), 0.01f);
    }
}

TEST(Anchors, AStretchedRectFollowsANewParentEvenWhileOff) {
    UiFixture ui;
    const auto child = ui.AddRect(ui.root, {0, 0});
    child->SetActive(false);
    RectTransform::Of(*child).SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(*child).SetOffsets({10, 20}, {-30, -40});
    // No frame runs after this. The parent spans -200 to 200 and -100 to 100, and adding the
    // offsets gives -190, -80 and 170, 60 at once.
    child->SetParent(ui.AddRect(ui.root, {400, 200}));
    EXPECT_EQ(PlaceOf(child), (Rect{{-190, -80}, {170, 60}}));
}

TEST(Layout, AFittedColumnFollowsItsContentAndThenRests) {
    UiFixture ui;
    const auto column = ui.AddRect(ui.root, {320, 0});
    column->AddComponent<LinearLayout>(Axis::Vertical,
                                       LinearLayout::Settings{.spacing = 20, .padding = 10, .stretch = true});
    column->AddComponent<ContentSizeFitter>(Fit::Height);
    const auto box = ui.AddRect(column, {50, 60});
    const auto text = column->AddChild("Text")->AddComponent<Wrapping>();
    text->Object().AddComponent<ContentSizeFitter>(Fit::Height);
    const auto heightNextFrame = [&] {
        ui.RunFrames();
        return RectTransform::Of(*column).Size().y;
    };

    // The column is 320 wide less 10 of padding on each side, so the text gets 300 and is 40 high.
    // With the box this makes 10 + 60 + 20 + 40 + 10 = 140.
    EXPECT_EQ(heightNextFrame(), 140);
    EXPECT_EQ(PlaceOf(text->Object()), (Rect{{-150, -60}, {150, -20}}));

    text->timesMeasured = 0;
    ui.RunFrames(5);
    // With nothing changed, no frame may measure the text again.
    EXPECT_EQ(text->timesMeasured, 0);

    text->area = 30000;
    text->SetLayoutDirty();
    // The text now needs 30000 / 300 = 100, which is 60 more than before.
    EXPECT_EQ(heightNextFrame(), 200);

    box->SetAsLastSibling();
    ui.RunFrames();
    // As the last child the box moves to the bottom: -100 plus 10 of padding.
    EXPECT_EQ(PlaceOf(box).min.y, -90);

    box->SetActive(false);
    // A child that is off takes up neither its height nor the spacing beside it.
    EXPECT_EQ(heightNextFrame(), 120);

    text->Object().Destroy();
    // Rebuilds at once, without a frame. Only the padding of 2 * 10 is left.
    Layout::RebuildNow(RectTransform::Of(*column));
    EXPECT_EQ(RectTransform::Of(*column).Size().y, 20);
}

TEST(Layout, ARowSharesItsSpareLengthAndSkipsWhatIgnoresIt) {
    UiFixture ui;
    const auto row = ui.AddRect(ui.root, {600, 100});
    row->AddComponent<LinearLayout>(Axis::Horizontal, LinearLayout::Settings{.spacing = 10, .alignment = {0, 1}});
    const auto fixed = ui.AddRect(row, {180, 40});
    const auto loose = ui.AddRect(row, {20, 20}, {7, 7});
    loose->AddComponent<LayoutElement>(LayoutElement::Settings{.ignoreLayout = true});
    // The width of 999 does not count, as a flexible element gets its length from the share: 600 -
    // 180 - 2 * 10 leaves 400, split 1 to 3 into 100 and 300.
    ui.AddRect(row, {999, 40})->AddComponent<LayoutElement>(LayoutElement::Settings{.flexible = 1});
    const auto wide = ui.AddRect(row, {0, 100});
    wide->AddComponent<LayoutElement>(LayoutElement::Settings{.flexible = 3});
    ui.RunFrames();

    EXPECT_EQ(PlaceOf(fixed), (Rect{{-300, 10}, {-120, 50}}));
    EXPECT_EQ(PlaceOf(wide), (Rect{{0, -50}, {300, 50}}));
    EXPECT_EQ(loose->LocalPosition(), Vec2(7, 7));
}

TEST(Layout, AGridWrapsAndCentresItsLastRow) {
    UiFixture ui;
    const auto grid = ui.AddRect(ui.root, {340, 0});
    grid->AddComponent<GridLayout>(GridLayout::Settings{.cellSize = {100, 50}, .spacing = {20, 20}});
    grid->AddComponent<ContentSizeFitter>(Fit::Height);
    // The children's own size gives way to the cell size. Three cells and two gaps fill the 340
    // exactly, so the fourth child starts a second row and is centred there, from -50 to 50.
    for (int i = 0; i < 4; ++i) ui.AddRect(grid, {1, 1});
    ui.RunFrames();

    EXPECT_EQ(PlaceOf(grid->Child(0)), (Rect{{-170, 10}, {-70, 60}}));
    EXPECT_EQ(PlaceOf(grid->Child(3)), (Rect{{-50, -60}, {50, -10}}));
}
