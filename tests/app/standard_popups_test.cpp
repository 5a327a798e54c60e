/*
 * Exercises the message popup and the tooltip with a popup manager that the fixture instantiates
 * itself, without starting the game. Callbacks are counted through one shared Action, and half a
 * second is run where opening or closing has to finish.
 */
#include "app/pn_constants.h"
#include "app/popups/generic_popup.h"
#include "app/popups/popup_layer.h"
#include "app/popups/tooltip.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

struct StandardPopups : testing::Test, EngineFixture {
    StandardPopups() {
        Assets::SupplyText();
        popups->Initialize();
    }

    static bool Shows(std::string_view path) { return bool(Scenes::Get().Find(path)); }

    // The order of these members matters: the tooltip is taken from the popups, and both exist
    // before the constructor's body calls Initialize.
    Ref<PopupManager> popups = PopupManagerTemplate().Instantiate();
    Ref<Tooltip> tooltip = popups->ToolTip();
    int calls = 0;
    Action count{this, [this] { ++calls; }};
};

} // namespace

TEST_F(StandardPopups, AMessageCallsBackOnlyForItsOwnButtonAndOnlyOnceClosed) {
    auto popup = popups->CreateAndDisplayPopup<GenericPopup>(PNConstants::STANDARD_POPUP_ID);
    popup->Initialize("Title", "Body", "Yes", "No", count, {});
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Button - Negative"));
    popup->HandleNegativeButton();
    RunSeconds(0.5f);
    EXPECT_FALSE(popup);

    popup = popups->CreateAndDisplayPopup<GenericPopup>(PNConstants::STANDARD_POPUP_ID);
    popup->Initialize("Title", "Body", "OK", count);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("Button - Negative"));
    popup->HandlePositiveButton();
    // Also covers the first popup, whose counting callback belonged to the button that was not
    // pressed.
    EXPECT_EQ(calls, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(StandardPopups, TheTooltipShowsOnlyThePartsItHasTextFor) {
    tooltip->ShowTooltip(PNConstants::KEY_ICON_RESOURCE, "Key", "");
    // Closed before a frame has run. The tooltip is still open half a second later, so so early a
    // close has no effect.
    tooltip->CloseTooltip();
    RunSeconds(0.5f);
    EXPECT_EQ(tooltip->State(), Tooltip::TooltipState::Open);
    EXPECT_FALSE(Shows("Description") || Shows("Button - Tooltip"));

    tooltip->ShowTooltip(PNConstants::KEY_ICON_RESOURCE, "Key", "Opens gates", "Use", count);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Description") && Shows("Button - Tooltip"));
    tooltip->HandleTooltipButton();
    // The second press must not count, as the total is expected to be 1.
    tooltip->HandleTooltipButton();
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shows("Tooltip/Backing"));
}

TEST_F(StandardPopups, ATooltipShownWhileTheLastOneClosesStays) {
    // Each round lets the closing run one frame longer, from 0 to 8, before the new tooltip
    // interrupts it.
    for (int frames = 0; frames < 9; ++frames) {
        tooltip->ShowTooltip(PNConstants::KEY_ICON_RESOURCE, "Old", "");
        RunSeconds(0.5f);
        tooltip->CloseTooltip();
        RunFrames(frames);
        tooltip->ShowTooltip(PNConstants::KEY_ICON_RESOURCE, "New", "");
        RunSeconds(0.5f);

        ASSERT_EQ(tooltip->State(), Tooltip::TooltipState::Open) << frames;
        const auto title = Scenes::Get().Find("Heading/Title");
        ASSERT_TRUE(title) << frames;
        EXPECT_EQ(title->GetComponent<Text>()->GetText(), "New");
        // A fade left over from the old tooltip would show as a lower alpha.
        EXPECT_EQ(title->WorldAlpha(), 1);
    }
}
