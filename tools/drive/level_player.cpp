#include "drive/level_player.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "drive/driver.h"
#include "drive/kitchen_planner.h"
#include "drive/tutorial_follower.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "framework/popups/popup_manager.h"
#include "kitchen/customers/customer_order_display.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/popups/level_goals_popup.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/stations/customer_slot.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr double SECONDS_BETWEEN_TAPS = 1.0 / 3;
constexpr double CASUAL_SECONDS_TO_THINK = 0.6;
constexpr double LONGEST_LEVEL_SECONDS = 900;
constexpr auto CLAIM_BUTTON = "Popup_GiftBoxReward(Clone)/Buttons/Button - Claim";

Ref<KitchenController> FindOpenLevel() {
    const auto kitchen = Scenes::Get().FindComponent<KitchenController>();
    const bool open =
        kitchen && kitchen->GetLevelData() && kitchen->CurrentCompleteState() == LevelCompleteState::Incomplete;
    return open ? kitchen : nullptr;
}

/// The map's arrival waits until its gift has been claimed, and a gift is not to be turned down: a player claims it.
/// Every other popup, but the goals of the level being entered, is closed.
void PutAwayPopups(Driver& driver) {
    const auto popups = ServiceLocator::Get<PopupManager>();
    if (!popups->HasOpenPopup() || popups->GetCurrentPopup().As<LevelGoalsPopup>()) return;
    if (!popups->GetCurrentPopup().As<GiftBoxPopup>()) {
        popups->CloseCurrentPopup();
    } else if (driver.CanTap(CLAIM_BUTTON)) {
        driver.Tap(CLAIM_BUTTON);
    }
}

void WaitForSettledScene(Driver& driver) {
    const auto settled = [&] {
        PutAwayPopups(driver);
        return !driver.SceneName().empty() && !ServiceLocator::Get<NavigationSceneManager>()->IsLoadingScene();
    };
    if (!driver.WaitUntil(settled)) throw CommandError("No scene has been entered.");
}

/// Unlike the data manager's own query, this also knows the event worlds.
std::string WorldOf(const std::string& levelID) {
    for (const auto& world : KitchenServices::Data().GetLoadedWorldData(true)) {
        if (world->HasLevel(levelID)) return world->ID();
    }
    throw CommandError(Format("There is no level {0}.", levelID));
}

} // namespace

LevelPlayer::LevelPlayer(Driver& driver, Effort effort) : driver(driver), effort(effort) {
    if (!driver.WaitUntil([] { return static_cast<bool>(FindOpenLevel()); })) throw CommandError("No level is open.");
    kitchen = FindOpenLevel();
    kitchen->OnContinueOffered.Add(this, [this] { lost = true; });
}

bool LevelPlayer::HasResult() const {
    return lost || kitchen->CurrentCompleteState() != LevelCompleteState::Incomplete;
}

void LevelPlayer::PlayFor(double seconds) {
    const double end = driver.GameSeconds() + seconds;
    while (!HasResult() && driver.GameSeconds() < end) TakeTurn();
}

KeyedRecord LevelPlayer::PlayToResult() {
    const std::string levelID = kitchen->GetLevelData()->Level()->ID();
    PlayFor(LONGEST_LEVEL_SECONDS);
    if (!HasResult()) throw CommandError(Format("Level {0} does not end.", levelID));
    return {{"level", levelID},
            {"result", kitchen->CurrentCompleteState() == LevelCompleteState::Won ? "won" : "lost"},
            {"earned", PNUtils::ConsolidateSoftCurrencyRewards(kitchen->LevelCurrencyGained())},
            {"served", kitchen->CustomersServed()},
            {"gameSeconds", std::round(kitchen->TimeElapsed() * 10) / 10}};
}

void LevelPlayer::TakeTurn() {
    driver.RunFrames();
    const auto seats = WaitingSeats();
    const double now = driver.GameSeconds();
    const bool isWalking = !kitchen->WalkingTargets().empty();
    if (isWalking) lastWalked = now;
    if (HasResult() || isWalking || now - lastTap < SECONDS_BETWEEN_TAPS - 1e-6) return;
    if (effort == Effort::Casual && now - std::max(lastTap, lastWalked) < CASUAL_SECONDS_TO_THINK) return;
    if (TapThrough()) {
        lastTap = now;
    } else if (effort != Effort::Idle && KitchenController::IsPlaying() && !TutorialFollower::IsBeingLed()) {
        const auto station = KitchenPlanner(*kitchen, seats).NextStation();
        if (!station || !HitTest::FindTapPoint(station->Object())) return;
        lastTap = now;
        driver.Tap(station->Object());
    }
}

bool LevelPlayer::TapThrough() {
    if (TutorialFollower(driver).TapWhatIsAsked()) return true;
    if (!ServiceLocator::Get<PopupManager>()->GetCurrentPopup().As<LevelGoalsPopup>()) return false;

    const auto targets = HitTest::Tappables();
    if (targets.empty()) return false;
    driver.Tap(targets.front().windowPoint);
    return true;
}

std::vector<Ref<CustomerSlot>> LevelPlayer::WaitingSeats() {
    for (const CustomerPtr& customer : kitchen->GetSeatedCustomers()) {
        if (std::ranges::count(customersByArrival, customer) == 0) customersByArrival.push_back(customer);
    }
    std::vector<Ref<CustomerSlot>> seats;
    for (const CustomerPtr& customer : customersByArrival) {
        const auto seat = kitchen->GetCustomerSlotFromCustomerInstance(*customer);
        if (seat && seat->GetCustomerOrderDisplay()->IsDisplayed()) seats.push_back(seat);
    }
    return seats;
}

void EnterLevel(Driver& driver, const std::string& levelID, std::vector<std::string> powerUps) {
    WaitForSettledScene(driver);
    const std::string worldID = WorldOf(levelID);

    const auto closed = [&] {
        PutAwayPopups(driver);
        return !ServiceLocator::Get<PopupManager>()->HasOpenPopup();
    };
    if (!driver.WaitUntil(closed)) throw CommandError("A popup does not close.");

    using Entry = KitchenSceneController::KitchenSceneData;
    ServiceLocator::Get<NavigationSceneManager>()->PushScene(
        PNConstants::KITCHEN_SCENE_NAME, {PNConstants::DEFAULT_LOADING_SCREEN},
        std::make_shared<Entry>(worldID, levelID, false, nullptr, std::move(powerUps)));
    WaitForSettledScene(driver);
}
