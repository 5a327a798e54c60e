/*
 * Builds the cards that let a developer try popups, the loading screen and resource streaming by
 * hand. Each of these cards is made the same way: first the buttons, then a tester component on
 * the card, then the click handlers that join them. The testers hold the behaviour, so this code
 * only decides layout and wiring. A separate log card shows what they report.
 */
#include "debug/harnesses/harness_layout.h"

#include "app/pn_constants.h"
#include "app/popups/generic_popup.h"
#include "debug/harnesses/loading_screen_tester.h"
#include "debug/harnesses/log_view.h"
#include "debug/harnesses/popup_tester.h"
#include "debug/harnesses/resource_tester.h"
#include "debug/widgets/debug_card.h"
#include "framework/navigation/navigation_scene_manager.h"

using namespace Corvane;

namespace {

// The bundle and the prefab inside it that the Load button asks for. They must name content that
// exists in the build, or the streaming card has nothing to show.
constexpr auto TEST_BUNDLE = "diner_card";
constexpr auto TEST_PREFAB = "diner_world_select";

Template<Popup> TestPopupTemplate() {
    return ConfirmationPopupTemplate({.name = "Popup_Test",
                                      .title = "Test popup",
                                      .body = "Opened by the popup tester. Its events are in the log.",
                                      .positive = "OK",
                                      .negative = "Close"});
}

void BuildPopupCard(kit::Node panel) {
    const kit::Node card = debug_ui::Card(panel, "Popups", "Popups");
    const kit::Node buttons = debug_ui::ButtonRow(card);
    const auto show = debug_ui::Action(buttons, "Open", kit::Tone::Go);
    const auto close = debug_ui::Action(buttons, "Close top");
    // The tester sits on the card itself, so it shares the card's lifetime with the buttons that
    // call it.
    const auto tester = card->AddComponent<PopupTester>(TestPopupTemplate());
    show->OnClick.Add(tester, &PopupTester::ShowTestPopup);
    close->OnClick.Add(tester, &PopupTester::CloseCurrentPopup);
}

void BuildLoadingScreenCard(kit::Node panel) {
    const kit::Node card = debug_ui::Card(panel, "LoadingScreen", "Loading screen");
    const kit::Node slow = debug_ui::ButtonRow(card, "Animated");
    const auto open = debug_ui::Action(slow, "Open", kit::Tone::Go);
    const auto close = debug_ui::Action(slow, "Close");
    const kit::Node now = debug_ui::ButtonRow(card, "At once");
    const auto openNow = debug_ui::Action(now, "Open now", kit::Tone::Go);
    const auto closeNow = debug_ui::Action(now, "Close now");

    // This is the navigation manager's own screen and not a copy, so the buttons act on the one
    // the game uses. The manager must be registered before the panel is built.
    const auto screen =
        ServiceLocator::Get<NavigationSceneManager>()->GetLoadingScreen(PNConstants::PATTERN_LOADING_SCREEN);
    const auto tester = card->AddComponent<LoadingScreenTester>(screen);
    open->OnClick.Add(tester, &LoadingScreenTester::OpenLoadingScreen);
    close->OnClick.Add(tester, &LoadingScreenTester::CloseLoadingScreen);
    openNow->OnClick.Add(tester, &LoadingScreenTester::OpenImmediate);
    closeNow->OnClick.Add(tester, &LoadingScreenTester::CloseImmediate);
}

void BuildResourceCard(kit::Node panel, kit::Node stage) {
    const kit::Node card = debug_ui::Card(panel, "Resources", "Streaming");
    const kit::Node buttons = debug_ui::ButtonRow(card);
    const auto load = debug_ui::Action(buttons, "Load", kit::Tone::Go);
    const auto unload = debug_ui::Action(buttons, "Drop");
    // What gets loaded is placed under the stage, outside this card, so the card's layout is not
    // disturbed.
    const auto tester = card->AddComponent<ResourceTester>(TEST_BUNDLE, TEST_PREFAB, stage);
    load->OnClick.Add(tester, &ResourceTester::LoadTestRender);
    unload->OnClick.Add(tester, &ResourceTester::UnloadTestRender);
}

void BuildLogCard(kit::Node area) {
    const kit::Node card = debug_ui::Card(area, "Log", "Log").Fill();
    const kit::Node well = kit::Well(card, "Lines").Grow();
    kit::Font font = kit::CAPTION.Sized(28).Left();
    // Log lines may contain markup, which must appear as text and not be applied. The change
    // touches only this local font.
    font.style.richText = false;
    well->AddComponent<LogView>(kit::Value(well, "Text", font).Fill({16, 10, 16, 12}));
}

} // namespace

void BuildHarnessPanel(kit::Node column, kit::Node logArea, kit::Node stage) {
    // The order of these calls is the order of the cards in the column. The log goes to its own
    // area so that it can fill the space.
    BuildPopupCard(column);
    BuildLoadingScreenCard(column);
    BuildResourceCard(column, stage);
    BuildLogCard(logArea);
}
