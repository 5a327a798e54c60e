/*
 * Builds the three replay popups: the level chooser, the start popup and the offer of more tokens.
 * Each builder lays out the dialog, gathers the parts its controller needs, creates the controller
 * with MakePopup and only then connects the buttons to it. The template functions at the end pair
 * each builder with its popup's name. In the chooser, one page per gate lies side by side on a
 * strip behind a mask, and a tween on the strip is handed to the controller to move between them.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "app/widgets/purchasability_notification_icon.h"
#include "content/core/translation.h"
#include "engine/animation/easing.h"
#include "engine/core/format.h"
#include "engine/ui/rect_mask.h"
#include "framework/widgets/tabs.h"
#include "kitchen/power_ups/power_up_toggle.h"
#include "map/level_start/level_start_pieces.h"
#include "map/lists/list_layouts.h"
#include "map/replays/replay_level_controller.h"
#include "map/replays/replay_popups.h"
#include "meta/displays/display_layouts.h"

using namespace Corvane;

namespace {

// Fixes how many tabs and pages are built, whatever the number of gates in the world.
constexpr int GATE_SLOTS = 3;
// The height is shared by the pages, their cards and the window that masks them, so the three stay
// aligned.
constexpr Vec2 SELECTOR_SIZE{1272, 620};
// The order here is the order of the toggles in the start popup, and the length decides how many
// toggles are built.
constexpr std::array REPLAY_POWER_UPS{"PowerUp_DoubleCoins", "PowerUp_NoBurn", "PowerUp_InstantCook",
                                      "PowerUp_InstantFever"};

Ref<ReplayLevelSelector> Selector(kit::Node strip, int index) {
    const kit::Node page = kit::Box(strip, Format("Selector{0}", index + 1))
                               .Size(SELECTOR_SIZE.x, SELECTOR_SIZE.y)
                               .CentredAt(kit::CENTRE, {static_cast<float>(index) * (SELECTOR_SIZE.x + 64), 0});
    // Keeps 444 clear for the level card: its width of 420 and a gap of 24.
    const auto recipes = BuildLevelRecipeDisplay(page, "Recipes").Fill({0, 0, 444, 0});

    const kit::Node card = kit::Card(page, "Level", kit::CardStyle::Gold).Size(420, SELECTOR_SIZE.y).At(kit::RIGHT);
    kit::Label(card, "Replay_Today", kit::CAPTION).Size(370, 48).At(kit::TOP, {0, -28});
    const auto name = kit::Value(card, "Name", kit::HEADING).Size(370, 76).At(kit::TOP, {0, -74});
    const kit::Node stage = kit::Box(card, "Stage").CentredAt(kit::CENTRE, {0, 10});
    kit::Sunburst(stage, 360);
    kit::Icon(stage, "Replay", 200).Animated(kit::BOB);
    const auto play =
        kit::Button(card, "Button - Replay", "Map_Play", kit::Tone::Go, "Replay").Width(340).At(kit::BOTTOM, {0, 40});

    // Joins the recipes and the level name of this page only, so each page's replay button acts on
    // its own selector.
    const auto selector = page->AddComponent<ReplayLevelSelector>(recipes, name);
    play->OnClick.Add(selector, &ReplayLevelSelector::HandleLevelSelectButton);
    return selector;
}

// Puts the refill countdown and the token marks in one well. The marks are laid out for
// REPLAY_TOKEN_MAX tokens.
kit::Node Tokens(kit::Node row) {
    const kit::Node tokens = kit::Well(row, "Tokens").Height(100).AsRow({.spacing = 12, .padding = {20, 0}});
    displays::AsCountdown(kit::Badge(tokens, "Refill", kit::Tone::Teal), "replayTokenReplenisher");
    displays::ItemMarks(tokens, "Marks", PNConstants::PLAYER_REPLAY_TOKEN_KEY, "Replay", PNConstants::REPLAY_TOKEN_MAX);
    return tokens;
}

Ref<ReplayLevelController> BuildReplayPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(
        root, {.title = "Replay_Title", .width = 1400, .height = 940, .tone = kit::Tone::Teal, .closeButton = true});
    // Filled step by step while the layout is built, and handed over only at the end, when the
    // lists are complete.
    ReplayLevelController::Parts parts;
    const kit::Node top = kit::Row(dialog.body, "Top");
    const kit::Node tabs = kit::TabBar(top);
    kit::Spacer(top);
    parts.replayTokenDisplay = Tokens(top);

    const kit::Node window = kit::Box(dialog.body, "Window").Height(SELECTOR_SIZE.y);
    // Clips the neighbouring pages, which would otherwise show beside the chosen one.
    window->AddComponent<RectMask>();
    const kit::Node strip = kit::Box(window, "Strip");
    // The tween sits on the strip and not on a page, so all pages move together.
    parts.levelSelectorTween = strip->AddComponent<TweenPosition>(
        TweenSettings{.tweenLength = 0.25f, .tweenCurve = std::bind_front(Ease, Easing::Out), .useRealTime = true});

    for (int i = 0; i < GATE_SLOTS; ++i) {
        const auto tab = kit::Tab(tabs, Format("Tab - Gate{0}", i + 1), "");
        // The tab is created with an empty label because its text needs the translated pattern
        // filled with a number; the first tab gets 1.
        kit::LabelOf(tab)->SetText(Format(Translate("Replay_Gate"), i + 1));
        // Must come before the tab below is built, which takes the selector just added. Pushing
        // both in one pass also keeps tab and selector at the same index.
        parts.levelSelectors.push_back(Selector(strip, i));
        parts.levelTabs.push_back(
            tab.Object().AddComponent<SceneObjectTab>(tab, parts.levelSelectors.back()->Object()));
    }
    kit::ClosesPopup(dialog.close);
    return MakePopup<ReplayLevelController>(root, parts);
}

Ref<StartReplayLevelPopup> BuildStartPopup(Ref<SceneObject> root) {
    // No title is given, because the title label goes to the LevelStartDisplay, along with the
    // goal text, restrictions and toggles.
    const auto dialog = kit::Dialog(root, {.width = 980, .tone = kit::Tone::Teal, .closeButton = true});
    const kit::Node goal = level_start::RuleCard(kit::Row(dialog.body, "Rules"), "Goal", "LevelStart_Goal");
    const kit::Node line = kit::Row(goal, "Line");
    const auto goalText = level_start::RuleText(line);
    const auto restrictions = level_start::RestrictionSigns(line);
    // The shelf is asked for as many toggles as there are power-ups, which keeps the index in the
    // loop below within range.
    const auto shelf = level_start::PowerUps(dialog.body, REPLAY_POWER_UPS.size());
    for (size_t i = 0; i < REPLAY_POWER_UPS.size(); ++i) shelf.toggles[i]->Populate(REPLAY_POWER_UPS[i]);
    const auto display = root->AddComponent<LevelStartDisplay>(
        LevelStartDisplay::Parts{dialog.title, goalText, restrictions, shelf.toggles});

    const auto market = kit::Button(dialog.buttons, "Button - Market", "Map_Market", kit::Tone::Gold, "Upgrade");
    // The market button carries two dots, an ordinary and a premium one. The icon component below
    // takes the ordinary one first, so swapping the arguments would swap their meaning.
    const kit::Node premiumDot = kit::NotificationDot(kit::FaceOf(market), "PremiumNotification", kit::Tone::Premium);
    const kit::Node dot = kit::NotificationDot(kit::FaceOf(market));
    const auto play = kit::Button(dialog.buttons, "Button - Play", "Map_Play", kit::Tone::Go, "Replay").Width(340);

    // Created before the click handlers are added, since they are bound to the popup.
    const auto popup = MakePopup<StartReplayLevelPopup>(
        root, display, market.Object().AddComponent<PurchasabilityNotificationIcon>(dot, premiumDot));
    market->OnClick.Add(popup, &StartReplayLevelPopup::HandleUpgradeButtonSelected);
    play->OnClick.Add(popup, &StartReplayLevelPopup::HandlePlayLevelSelected);
    kit::ClosesPopup(dialog.close);
    return popup;
}

Ref<PurchaseMoreReplaysPopup> BuildTokenOffer(Ref<SceneObject> root) {
    // Title, amount, description and price label start without their final text and are passed to
    // the popup as parts.
    const auto dialog = kit::Dialog(root, {.width = 860, .tone = kit::Tone::Teal, .closeButton = true});
    const kit::Node stage = kit::Box(dialog.body, "Stage").Height(280);
    kit::Sunburst(stage, 400);
    const kit::Node token = kit::Icon(stage, "Replay", 230).Animated(kit::BOB);
    // A child of the token icon, so the amount bobs along with it.
    const auto amount = kit::Value(token, "Amount", kit::DISPLAY).Size(220, 130).CentredAt(kit::BOTTOM_RIGHT, {0, 40});
    const auto description = kit::Paragraph(dialog.body, "");
    const auto buy = kit::PriceButton(dialog.buttons, "Button - Buy", "Replay_Buy");

    const auto popup = MakePopup<PurchaseMoreReplaysPopup>(
        root, PurchaseMoreReplaysPopup::Parts{dialog.title, amount, description, kit::LabelOf(buy)});
    buy->OnClick.Add(popup, &PurchaseMoreReplaysPopup::PurchaseMoreTokens);
    kit::ClosesPopup(dialog.close);
    return popup;
}

} // namespace

// Hands over the builder without running it; the layout is built when a root object is passed to
// it.
Template<ReplayLevelController> ReplayPopupTemplate() {
    return {"Popup_Replays", BuildReplayPopup};
}

Template<StartReplayLevelPopup> StartReplayLevelPopupTemplate() {
    return {"Popup_ReplayStart", BuildStartPopup};
}

Template<PurchaseMoreReplaysPopup> PurchaseMoreReplaysPopupTemplate() {
    return {"Offer_Replays", BuildTokenOffer};
}
