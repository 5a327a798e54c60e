/*
 * Lays out the display over the map and connects it to its controllers. The builder works through
 * the balances, the top right corner and the bottom row, collecting in one struct the objects that
 * the controller will switch and in another the buttons and controllers that the caller needs. The
 * controller is created near the end, once its parts are complete, and the clicks that lead to it
 * are bound after that. Buttons that simply open a popup are wired on the spot.
 */
#include "map/hud/saga_map_ui_layout.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/ui_kit/kit.h"
#include "app/widgets/disablers.h"
#include "app/widgets/purchasability_notification_icon.h"
#include "map/events/world_event_displays.h"
#include "map/events/world_event_layouts.h"
#include "map/hud/saga_map_ui_controller.h"
#include "map/replays/replay_button_controller.h"
#include "meta/candy/candy_claim_animation.h"
#include "meta/candy/candy_popup.h"
#include "meta/displays/display_layouts.h"
#include "meta/goals/tasks_achievements_popup.h"
#include "meta/settings/settings_popup.h"

using namespace Corvane;

namespace {

// The popup controller is added to the button's own object and keeps the template, so a button
// passed here needs no other handler.
void Opens(kit::Part<Button> button, Template<Popup> popup) {
    const auto opener = button.Object().AddComponent<PopupController>(std::move(popup));
    button->OnClick.Add(opener, &PopupController::OpenPopup);
}

/// One of the row along the bottom. With a flag, it stays hidden until a tutorial has set that.
kit::Part<Button> Feature(kit::Node row, const std::string& name, std::string_view icon, const char* flag = nullptr) {
    // One name gives both the object's name and the text key: "Worlds" becomes "Button - Worlds"
    // and "Map_Worlds". Renaming a feature therefore changes the text it looks up.
    const auto button = kit::MenuButton(row, "Button - " + name, icon, "Map_" + name).Animated(kit::POP);
    if (flag) button.Object().AddComponent<TutorialDisabler>(flag);
    return button;
}

// The dot starts hidden and its object is returned, so that whoever receives it can switch it on.
Ref<SceneObject> DotOn(kit::Node button, std::string name = "Notification", kit::Tone tone = kit::Tone::Danger) {
    return kit::NotificationDot(kit::FaceOf(button), std::move(name), tone).Hidden().Object();
}

// Fills the three lives parts and returns the limited button, which is the one that takes clicks.
// Both displays occupy the same 300 wide slot, and the controller shows one of them at a time.
Ref<Button> Lives(kit::Node row, SagaMapUIController::Parts& parts) {
    const kit::Node slot = kit::Box(row, "Lives").Size(300, 88);
    const auto limited = kit::PillButton(slot, "Button - Lives", "Life", 300);
    displays::AsItemCount(kit::LabelOf(limited), PNConstants::PLAYER_LIVES_KEY);
    const auto refill = kit::Badge(limited, "Refill", kit::Tone::Pink).CentredAt(kit::BOTTOM, {6, -14});
    // Uses the same converter key that the controller checks when the lives button is tapped, so
    // the countdown and the tap concern the same refill.
    displays::AsCountdown(refill, SagaMapUIController::LIVES_REPENLISHER_KEY);

    const auto infinite = kit::Pill(slot, "Infinite", "InfiniteLife", 300).Hidden();
    parts.limitedLives = limited.Object();
    parts.infiniteLives = infinite.Object();
    parts.infiniteLivesTimer = kit::LabelOf(infinite);
    return limited;
}

Ref<Button> PlayButton(kit::Node canvas) {
    // The box is 330 by 116 before scaling; at 1.2 that comes to about 396 by 139, which matters
    // when placing anything near this corner.
    const kit::Node corner = kit::Box(canvas, "Play").Size(330, 116).At(kit::BOTTOM_RIGHT, {-kit::MARGIN, kit::MARGIN});
    return kit::Button(corner.Scaled(1.2f), "Button - QuickPlay", "Map_Play", kit::Tone::Go, "Play").Width(330);
}

} // namespace

SagaMapUI BuildSagaMapUI(Ref<SceneObject> canvas, Ref<PopupController> market, Ref<PopupController> dailyReward) {
    SagaMapUI hud;
    // Each part must be set before the controller is created below, since it receives a copy; a
    // later change here would not reach it.
    SagaMapUIController::Parts parts;

    const kit::Node balances = kit::Row(canvas, "Balances").At(kit::TOP_LEFT, {kit::MARGIN, -24});
    // The click is bound further down, because its handler belongs to a controller that does not
    // exist yet.
    const auto lives = Lives(balances, parts);
    displays::BalancePill(balances, "Coins", PNConstants::SOFT_CURRENCY_ID, 300);
    hud.gemsButton = displays::BalanceButton(balances, "Button - Gems", PNConstants::HARD_CURRENCY_ID);

    const kit::Node corner = kit::Row(canvas, "Corner", {.spacing = 16}).At(kit::TOP_RIGHT, {-kit::MARGIN, -20});
    const auto watch = kit::IconButton(corner, "Button - WatchAndEarn", "Video", kit::Tone::Premium, 108);
    Opens(kit::IconButton(corner, "Button - Settings", "Gear", kit::Tone::Gold, 108), SettingsPopupTemplate());
    // Placed to clear the corner row: that starts 20 below the top with buttons of size 108, so it
    // ends at 128, and an offset of 146 leaves a gap of 18.
    hud.eventButtonController = BuildWorldEventButton(canvas).At(kit::TOP_RIGHT, {-kit::MARGIN, -146});

    const kit::Node row = kit::Row(canvas, "Features", {.spacing = 44}).At(kit::BOTTOM_LEFT, {kit::MARGIN + 16, 26});
    hud.worldsButton = Feature(row, "Worlds", "Globe");
    const auto store = Feature(row, "Store", "Shop");
    store->OnClick.Add(store, [] { PNUtils::OpenPremiumStore(PremiumStoreState::Bundles); });

    const auto upgrades = Feature(row, "Market", "Market", "MarketEnabled");
    // Opens the market through the caller's controller instead of making another one, so the
    // caller keeps hold of the same popup. The daily reward button below does likewise.
    upgrades->OnClick.Add(market, &PopupController::OpenPopup);
    hud.marketButton = upgrades;
    // The market button carries two dots, and this one has its own name and tone to tell it from
    // the ordinary one.
    const auto premiumDot = DotOn(upgrades, "PremiumNotification", kit::Tone::Premium);
    parts.purchasabilityNotificationIcon =
        upgrades.Object().AddComponent<PurchasabilityNotificationIcon>(DotOn(upgrades), premiumDot);

    const auto replay = Feature(row, "Replay", "Replay").Hidden();
    hud.replayButton = replay;
    // Added to the row and handed the button's object, so the controller is not on the object that
    // starts hidden.
    hud.replayButtonController = row->AddComponent<ReplayButtonController>(replay.Object());

    const auto gift = Feature(row, "DailyReward", "Calendar", "DailyRewardEnabled");
    gift->OnClick.Add(dailyReward, &PopupController::OpenPopup);
    parts.dailyRewardNotificationIcon = DotOn(gift);

    const auto tasks = Feature(row, "Tasks", "Tasks", "EnableTasks");
    // Not wired through Opens, because the HUD controller must also attach a listener to the popup
    // after opening it. It therefore gets this popup controller as a part, and the click goes to
    // its handler.
    parts.taskAchievementController = tasks.Object().AddComponent<PopupController>(TasksAchievementsPopupTemplate());
    parts.goalNotificationIcon = DotOn(tasks);
    hud.tasksButton = tasks;

    const auto candy = Feature(row, "Candy", "Candy", "CandyEnabled");
    Opens(candy, CandyPopupTemplate());
    hud.candyButton = candy;
    candy.Object().AddComponent<CandyClaimAnimation>(AddAnimator(kit::IconOf(candy).Object(), "candy_ready"));

    // From here on the parts are complete and the handlers have a target.
    hud.controller = canvas->AddComponent<SagaMapUIController>(parts);
    lives->OnClick.Add(hud.controller, &SagaMapUIController::HandleLivesButtonSelected);
    watch->OnClick.Add(hud.controller, &SagaMapUIController::HandleWatchAndEarnButton);
    tasks->OnClick.Add(hud.controller, &SagaMapUIController::HandleTaskAchievementPopupButton);
    PlayButton(canvas)->OnClick.Add(hud.controller, &SagaMapUIController::HandleQuickPlayButton);
    return hud;
}
