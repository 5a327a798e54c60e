#include "drive/campaign.h"

#include <algorithm>
#include <map>
#include <vector>

#include "content/events/world_event_data.h"
#include "content/market/market_item.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "drive/driver.h"
#include "drive/level_player.h"
#include "drive/tutorial_follower.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "framework/core/service_locator.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "kitchen/kitchen_controller.h"
#include "meta/market/market_item_display.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

/// Time enough to make a choice, watch a reward fly or a scene come in.
constexpr double SECONDS_TO_LOOK = 0.5;
/// The longest that a popup takes to spring open and show its buttons.
constexpr double SECONDS_TO_OPEN = 3;
/// With nothing to tap for this long, she gives up.
constexpr double SECONDS_TO_GIVE_UP = 60;
/// Without a level played for this long, she is going round in circles.
constexpr double SECONDS_WITHOUT_A_LEVEL = 1800;
/// After so many losses in a row she takes a break, and after so many breaks she gives up.
constexpr int LOSSES_BEFORE_A_BREAK = 3;
constexpr int BREAKS_BEFORE_GIVING_UP = 5;
constexpr double SECONDS_OF_A_BREAK = 4 * 3600;
/// How far she lets the clock run when she has to wait for lives or deliveries.
constexpr double SECONDS_TO_SKIP = 20 * 60;
/// The game looks for events that begin or end once a second.
constexpr double SECONDS_FOR_AN_EVENT_TO_OPEN = 2;

DataManager& Data() {
    return *ServiceLocator::Get<DataManager>();
}

/// The buttons she presses on each screen, the first that can be pressed.
const std::map<std::string, std::vector<std::string_view>, std::less<>> POPUP_CHOICES = {
    {"LegalPopup", {"Button - Accept"}},
    {"SuccessPopup", {"Button - Continue"}},
    {"RatingPopup", {"Button - Later"}},
    {"KeepGoingPopup", {"Button - Decline"}},
    {"Market_Purchase", {"Button - Buy", "Button - Close"}},
};

/// What she presses on a screen that she does not know: what takes her on, or else what closes it.
constexpr std::string_view FALLBACK_CHOICES[] = {"Button - Claim",  "Button - Continue", "Button - Accept",
                                                 "Button - Travel", "Button - Positive", "Button - Confirm",
                                                 "Button - Later",  "Button - Event",    "Button - Close",
                                                 "Button - Back",   "Button - Negative", "Button - Cancel"};

/// Whether an event world with levels left is open now.
bool EventIsOpen() {
    for (const auto& world : Data().GetLoadedWorldData(true)) {
        if (world->TypeOfWorld() != WorldData::WorldType::Standard && !IsFinished(*world) &&
            Data().IsEventWorldActive(world->ID())) {
            return true;
        }
    }
    return false;
}

/// Whether she can go to this standard world, other than the one she is in, and find levels left there.
bool IsWorthATrip(const std::shared_ptr<WorldData>& world) {
    return world != Data().CurrentWorld() && Data().IsWorldUnlocked(world->ID()) && !IsFinished(*world);
}

} // namespace

int RemainingLevels(const WorldData& world) {
    int remaining = 0;
    for (const auto& node : world.WorldNodes()) {
        for (const std::string& levelID : node->NodeLevels()) remaining += !Data().IsLevelComplete(levelID);
    }
    return remaining;
}

bool IsFinished(const WorldData& world) {
    return RemainingLevels(world) == 0;
}

bool EventIsFinished() {
    for (const auto& world : Data().GetLoadedWorldData(true)) {
        if (world->TypeOfWorld() != WorldData::WorldType::Standard && !IsFinished(*world)) return false;
    }
    return true;
}

int RemainingLevels() {
    int remaining = 0;
    for (const auto& world : Data().GetLoadedWorldData(true)) remaining += RemainingLevels(*world);
    return remaining;
}

Campaign::Campaign(Driver& driver, Print print, bool thrifty)
    : driver(driver), print(std::move(print)), thrifty(thrifty) {}

KeyedRecord Campaign::Run(std::optional<int> levels) {
    if (!driver.WaitUntil([&] { return ServiceLocator::Has<DataManager>() || driver.CanTap("Button - Accept"); }))
        throw CommandError("The game does not start.");
    const double started = driver.GameSeconds();
    double lastMove = started;
    double lastLevel = started;
    // A win counts once it is booked, when the player leaves its result, so that she may stop there.
    const auto booked = [&] { return unbooked.empty() || Data().IsLevelComplete(unbooked); };
    const auto done = [&] {
        if (!ServiceLocator::Has<DataManager>() || !Data().Initialized() || !booked()) return false;
        return (levels && won >= *levels) || RemainingLevels() == 0;
    };
    while (!done()) {
        const int playedBefore = won + lost;
        if (Step()) {
            lastMove = driver.GameSeconds();
        } else {
            driver.Wait(SECONDS_TO_LOOK);
        }
        if (won + lost != playedBefore) lastLevel = driver.GameSeconds();
        if (driver.GameSeconds() - lastMove > SECONDS_TO_GIVE_UP) {
            throw CommandError("Stuck with nothing to tap: " + Describe());
        }
        if (driver.GameSeconds() - lastLevel > SECONDS_WITHOUT_A_LEVEL) {
            throw CommandError("Stuck going round in circles: " + Describe());
        }
    }
    return {{"won", won},
            {"lost", lost},
            {"remaining", RemainingLevels()},
            {"gameSeconds", std::round((driver.GameSeconds() - started) * 10) / 10},
            {"now", driver.UnixSeconds()}};
}

bool Campaign::Step() {
    const bool settled = ServiceLocator::Has<NavigationSceneManager>() &&
                         !ServiceLocator::Get<NavigationSceneManager>()->IsLoadingScene();
    if (TutorialFollower::IsBeingLed()) {
        driver.Wait(0.3);
        return TutorialFollower(driver).TapWhatIsAsked();
    }
    const auto popups = driver.PopupIDs();
    if (!popups.empty()) return HandlePopup(popups.back());
    if (!settled || driver.SceneName().empty()) return false;
    if (KitchenController::IsPlaying() || driver.CanTap("Button - Pause")) return HandleKitchen();
    return HandleMap();
}

bool Campaign::HandlePopup(const std::string& popupID) {
    driver.Wait(SECONDS_TO_LOOK);
    if (popupID == "Store_Market") return Shop();
    if (popupID == "Popup_WorldSelect") return ChooseWorld();
    std::vector<std::string_view> choices;
    if (popupID == "Popup_LevelStart") {
        if (wantsToShop && !thrifty) choices.push_back("Button - Market");
        choices.push_back(Data().CanStartALevel() ? "Button - Play" : "Button - Close");
    } else if (popupID == "FailPopup") {
        choices.push_back(Data().CanStartALevel() ? "Button - Retry" : "Button - Map");
    } else if (const auto known = POPUP_CHOICES.find(popupID); known != POPUP_CHOICES.end()) {
        choices = known->second;
    } else {
        choices.assign(std::begin(FALLBACK_CHOICES), std::end(FALLBACK_CHOICES));
    }
    // A popup's buttons answer once it has sprung open.
    if (!driver.WaitUntil([&] { return driver.CanTap(choices.front()); }, SECONDS_TO_OPEN)) {
        Log::Info("The campaign finds no {0} on {1}.", choices.front(), popupID);
    }
    for (const std::string_view path : choices) {
        if (TryTap(path)) return true;
    }
    return false;
}

bool Campaign::HandleKitchen() {
    LevelPlayer player(driver);
    const KeyedRecord result = player.PlayToResult();
    print(result);
    if (result.Get<std::string>("result") == "won") {
        won++;
        lossesInARow = breaksInARow = 0;
        unbooked = result.Get<std::string>("level");
    } else {
        lost++;
        if (++lossesInARow == LOSSES_BEFORE_A_BREAK) {
            // She puts the game down for a while, and her deliveries come meanwhile.
            driver.Skip(SECONDS_OF_A_BREAK);
            lossesInARow = 0;
            if (++breaksInARow > BREAKS_BEFORE_GIVING_UP) throw CommandError("Stuck losing: " + Describe());
        }
    }
    wantsToShop = true;
    return true;
}

bool Campaign::HandleMap() {
    if (!Data().CanStartALevel()) {
        driver.Skip(SECONDS_TO_SKIP);
        driver.Wait(SECONDS_TO_LOOK);
        return true;
    }
    // At the end of a world's path, the way on is an event, or another world.
    const auto& world = Data().CurrentWorld();
    if (world && IsFinished(*world)) {
        const bool inEvent = world->TypeOfWorld() != WorldData::WorldType::Standard;
        if (!inEvent && !EventIsFinished() && TryTap("Button - Event")) return true;
        if (!EventIsFinished() && !EventIsOpen() &&
            std::ranges::none_of(Data().GetLoadedWorldData(false), IsWorthATrip)) {
            return WaitForTheEvent();
        }
        if (TryTap("Button - Worlds")) return true;
    }
    return TryTap("Button - QuickPlay");
}

bool Campaign::Shop() {
    const auto onShelf = [] {
        std::vector<Ref<AbstractMarketItemDisplay>> shown;
        for (const auto& display : Scenes::Get().FindComponents<AbstractMarketItemDisplay>()) {
            if (display->MarketItem() && HitTest::FindTapPoint(display->Object())) shown.push_back(display);
        }
        return shown;
    };
    // The shelves may still be settling after the last delivery.
    (void)driver.WaitUntil([&] { return !onShelf().empty(); }, SECONDS_TO_OPEN);

    Ref<AbstractMarketItemDisplay> cheapest;
    for (const auto& display : onShelf()) {
        const auto& item = display->MarketItem();
        const auto delivery = Data().GetConverter(item->MarketPurchaseID());
        const bool affordable = item->CanBePurchased() && !(delivery && delivery->CanProduce()) &&
                                Data().HasSufficientCurrency({item->GetPurchaseCost()});
        if (affordable &&
            (!cheapest || item->GetPurchaseCost().Amount() < cheapest->MarketItem()->GetPurchaseCost().Amount())) {
            cheapest = display;
        }
    }
    if (cheapest) {
        Log::Info("The campaign buys {0}.", cheapest->MarketItem()->MarketPurchaseID());
        Press([&] { driver.Tap(cheapest->Object()); });
        return true;
    }
    if (!visitedOtherShelf && TryTapAny({"Button - Appliances", "Button - Ingredients"})) {
        visitedOtherShelf = true;
        driver.Wait(SECONDS_TO_LOOK);
        return true;
    }
    wantsToShop = visitedOtherShelf = false;
    return TryTap("Button - Close");
}

bool Campaign::ChooseWorld() {
    for (const auto& world : Data().GetLoadedWorldData(false)) {
        if (IsWorthATrip(world) && TryTap("Worlds/Content/" + world->ID())) return true;
    }
    if (!EventIsFinished() && TryTap("EventBanner/Button - Event")) return true;
    return TryTap("Button - Close");
}

bool Campaign::WaitForTheEvent() {
    std::shared_ptr<WorldEventData> next;
    for (const auto& world : Data().GetLoadedWorldData(true)) {
        if (world->TypeOfWorld() == WorldData::WorldType::Standard || IsFinished(*world)) continue;
        const auto opening = Data().GetNextEventForEventWorld(world->ID());
        if (opening && (!next || opening->StartTime() < next->StartTime())) next = opening;
    }
    if (!next) throw CommandError("Stuck before an event that never opens again: " + Describe());
    Log::Info("The campaign waits for {0} to open.", next->ID());
    // To a second past its start: the game opens it at its next look.
    driver.Skip(double(next->StartTime() - driver.UnixSeconds() + 1));
    if (!driver.WaitUntil(EventIsOpen, SECONDS_FOR_AN_EVENT_TO_OPEN)) {
        throw CommandError(Format("Stuck before {0}, which does not open at its time: {1}", next->ID(), Describe()));
    }
    return true;
}

void Campaign::Press(const std::function<void()>& tap) {
    const auto before = std::make_pair(driver.SceneName(), driver.PopupIDs());
    tap();
    // What a tap opens or closes takes a moment to show.
    (void)driver.WaitUntil([&] { return std::make_pair(driver.SceneName(), driver.PopupIDs()) != before; },
                           SECONDS_TO_OPEN);
}

bool Campaign::TryTapAny(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (TryTap(path)) return true;
    }
    return false;
}

bool Campaign::TryTap(std::string_view path) {
    if (!driver.CanTap(path)) return false;
    Log::Info("The campaign taps {0} on {1}.", path, Describe());
    Press([&] { driver.Tap(path); });
    return true;
}

std::string Campaign::Describe() const {
    std::string popups;
    for (const std::string& id : driver.PopupIDs()) popups += " " + id;
    return Format("scene {0}, popups [{1} ], {2} levels left", driver.SceneName(), popups, RemainingLevels());
}
