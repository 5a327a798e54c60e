/*
 * Exercises single widgets without a kitchen around them. Each test builds a small object tree,
 * then either calls the widget's handlers directly or lets frames run, and reads back events, mesh
 * quads, poses or sizes. Where timing matters, the fixture's clock drives it.
 */
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/effects/ui_outline.h"
#include "framework/text/curved_text.h"
#include "framework/widgets/no_jitter_content_size_fitter.h"
#include "framework/widgets/press_and_hold.h"
#include "framework/widgets/tabs.h"
#include "support/engine_fixture.h"

using namespace Corvane;

TEST(PressAndHold, APressIsAClickOrALongPressButNeverBoth) {
    struct Case {
        float held;
        bool leaves;
        std::string heard;
    };
    // The holds lie on either side of the long-press threshold. The third is let go by leaving the
    // button, which has to cancel the press altogether.
    for (const Case& c : {Case{0.2f, false, "click"}, Case{0.7f, false, "long"}, Case{0.3f, true, ""}}) {
        EngineFixture game;
        // Holding is timed independently of the time scale, so a long press works in a paused game
        // too.
        Time::SetTimeScale(0);
        const auto button = SceneObject::Create("Button")->AddComponent<PressAndHoldButton>();
        std::string heard;
        button->OnClick.Add(&game, [&] { heard += "click"; });
        button->OnLongPress.Add(&game, [&] { heard += "long"; });

        button->HandlePointerDown({});
        game.RunSeconds(c.held);
        if (c.leaves) {
            button->HandlePointerExit({});
        } else {
            button->HandlePointerUp({});
            // The click arrives after a long press as well, and the button has to swallow it.
            // Otherwise the second case would hear "longclick".
            button->HandlePointerClick({});
        }
        // Gives a long press that was not cancelled on release the time to show up late.
        game.RunSeconds(1);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(TabController, OpensOneTabAndTellsOnlyOfChanges) {
    EngineFixture game;
    const auto root = SceneObject::Create("Tabs");
    const auto tab = [&] {
        return TabElement(root->AddChild("Toggle")->AddComponent<Toggle>(true), root->AddChild("Page"));
    };
    const auto tabs = root->AddComponent<TabController>(std::vector{tab(), tab()});
    TabElement& first = tabs->TabElements()[0];
    TabElement& second = tabs->TabElements()[1];
    int changes = 0;
    first.OnNewTabState.Add(&game, [&] { ++changes; });

    // The second round selects a tab that is already open, so the first tab hears of its own
    // closing once and of nothing after that.
    for (int i = 0; i < 2; ++i) tabs->SetTab(second.GetToggle()->Object());
    EXPECT_FALSE(first.IsOpen() || first.GetToggle()->IsOn());
    EXPECT_TRUE(second.IsOpen());
    EXPECT_EQ(changes, 1);
}

TEST(UIOutline, PutsRecolouredCopiesBehindTheGraphic) {
    EngineFixture game;
    const auto image = SceneObject::Create("Image")->AddComponent<Image>(Colour{1, 1, 1, 128 / 255.0f});
    // Copied before the outline is added, because the component changes the mesh that this corner
    // comes from.
    const Vertex source = image->GetMesh().quads[0].corners[0];
    image->Object().AddComponent<UIOutline>(UIOutline::Settings{Colour::Black(), {2, 3}});

    const auto& quads = image->GetMesh().quads;
    // Eight copies plus the original, which comes last in the list and so lies on top of them.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[1].corners[0].position, source.position + Vec2(2, -3));
    // The outline's colour replaces the graphic's, but the graphic's alpha of 128 is kept, so a
    // faded image gets an equally faded outline.
    EXPECT_EQ(quads[1].corners[0].colour, Colour32(0, 0, 0, 128));
    EXPECT_EQ(quads[8].corners[0].colour, source.colour);
}

TEST(CurvedText, RaisesTheMiddleAndLeansTheEnds) {
    const CurvedText arch(nullptr);
    const Rect bounds{{-100, 0}, {100, 30}};
    const Affine middle = arch.PoseAt({0, 5}, bounds);
    // In the middle the curve lifts a point by 10, from 5 to 15, and leaves it level. Left of the
    // middle letters tilt upwards, right of it downwards.
    EXPECT_NEAR(middle.Apply(Vec2(0, 5)).y, 15, 0.01f);
    EXPECT_NEAR(middle.xAxis.y, 0, 0.01f);
    EXPECT_GT(arch.PoseAt({-90, 5}, bounds).xAxis.y, 0.1f);
    EXPECT_LT(arch.PoseAt({90, 5}, bounds).xAxis.y, -0.1f);
}

TEST(NoJitterContentSizeFitter, EasesTowardsItsContentAndCanRefuseToShrink) {
    using enum NoJitterContentSizeFitter::ContentSizeType;
    EngineFixture game;
    const auto root = SceneObject::Create("Box");
    RectTransform& child = RectTransform::Of(*root->AddChild("Child"));
    child.SetSize({400, 400});
    const RectTransform& rect =
        root->AddComponent<NoJitterContentSizeFitter>(AlwaysGrow, PreferredSize)->GetRectTransform();

    game.RunFrames();
    // One step covers 5/30 of the gap: from 100 towards 400 that is 50, which gives 150.
    EXPECT_NEAR(rect.Size().x, 100 + 300.0f * 5 / 30, 0.1f);
    child.SetSize({50, 50});
    game.RunSeconds(3);
    // The width had got no further than about 150 when the child shrank, yet it goes on to 400.
    // AlwaysGrow therefore holds on to the largest size asked for, not the largest size reached,
    // while the height follows the child down to 50.
    EXPECT_NEAR(rect.Size().x, 400, 0.1f);
    EXPECT_NEAR(rect.Size().y, 50, 0.1f);
}
