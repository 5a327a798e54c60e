#include "drive/monkey.h"

#include <algorithm>
#include <array>

#include "app/pn_constants.h"
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/draw/screen.h"
#include "engine/input/hit_test.h"
#include "framework/core/service_locator.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

/// Mixed into the run's seed, so that the monkey's numbers are not the game's own.
constexpr uint64_t SEED_MIX = 0x6d6f6e6b6579;

} // namespace

Monkey::Monkey(Driver& driver)
    : driver(driver), chance(Engine::Current().Setup().seed ^ SEED_MIX), failuresBefore(driver.FailureCount()) {}

KeyedRecord Monkey::Play(int mostTaps) {
    nextPoint = FindTappable();
    while (taps < mostTaps) {
        Act();
        driver.Wait(OneIn(4) ? 0 : Seconds(0, 0.4));
        Check();
        NoteScreens();
    }
    driver.SetNetwork(true);
    return {{"taps", taps}, {"screens", screens}};
}

void Monkey::Act() {
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    static constexpr std::array MOVES = {
        Move{62, &Monkey::TapSomething}, Move{6, &Monkey::TapAnywhere}, Move{7, &Monkey::DoubleTap},
        Move{6, &Monkey::Drag},          Move{5, &Monkey::Hold},        Move{6, &Monkey::Linger},
        Move{3, &Monkey::PutAway},       Move{3, &Monkey::JumpClock},   Move{2, &Monkey::SwitchNetwork},
    };
    int roll = chance.Range(0, 100);
    for (const Move& move : MOVES) {
        roll -= move.weight;
        if (roll < 0) return (this->*move.make)();
    }
}

void Monkey::TapSomething() {
    ++taps;
    driver.Tap(Noted("tap", SomeTappablePoint()));
}

void Monkey::TapAnywhere() {
    ++taps;
    driver.Tap(Noted("tap", AnyPoint()));
}

void Monkey::DoubleTap() {
    const Vec2 point = Noted("double tap", SomeTappablePoint());
    taps += 2;
    driver.Tap(point);
    driver.Tap(point);
}

void Monkey::Drag() {
    ++taps;
    const Vec2 from = Noted("drag from", SomeTappablePoint());
    driver.Drag(from, Noted("to", OneIn(2) ? SomeTappablePoint() : AnyPoint()));
}

void Monkey::Hold() {
    ++taps;
    driver.Hold(Seconds(0.3, 2.5), Noted("hold", SomeTappablePoint()));
}

void Monkey::Linger() {
    Note("wait");
    driver.Wait(Seconds(1, 8));
}

void Monkey::SwitchNetwork() {
    networkOn = !networkOn;
    Note(networkOn ? "network on" : "network off");
    driver.SetNetwork(networkOn);
}

void Monkey::PutAway() {
    Note("pause and resume");
    driver.SetPaused(true);
    if (OneIn(2)) driver.Skip(Seconds(1, 3600));
    driver.SetPaused(false);
}

void Monkey::JumpClock() {
    constexpr std::array<double, 4> UNITS = {1, 60, 3600, 86400};
    const double unit = UNITS[size_t(chance.Range(0, int(UNITS.size())))];
    const double seconds = Seconds(1, unit == UNITS.back() ? 3 : 59) * unit;
    const double jump = OneIn(2) ? -seconds : seconds;
    Note(Format("skip {0}", RoundTo<int64_t>(jump)));
    driver.Skip(jump);
}

void Monkey::Check() {
    if (driver.FailureCount() > failuresBefore) {
        Fail("a failure reached the frame loop; see the log");
    }
    if (!driver.SceneName().empty() && ServiceLocator::Has<DataManager>()) {
        const DataManager& data = *ServiceLocator::Get<DataManager>();
        for (const std::string& currency : data.GetAllCurrencyIDs()) {
            if (const int64_t balance = data.GetCurrencyValue(currency); balance < 0) {
                Fail(Format("the player has {0} {1}", balance, currency));
            }
        }
        if (const int64_t lives = data.GetInventoryItemCount(PNConstants::PLAYER_LIVES_KEY); lives < 0) {
            Fail(Format("the player has {0} lives", lives));
        }
    }
    if (!driver.WaitUntil([this] { return (nextPoint = FindTappable()).has_value(); })) {
        Fail(Format("nothing could be tapped for {0} seconds", Driver::PATIENCE_SECONDS));
    }
}

void Monkey::Note(std::string move) {
    std::string where = driver.SceneName();
    for (const std::string& popup : driver.PopupIDs()) where += " " + popup;
    trail.push_back(Format("{0} on {1}", move, where));
    if (trail.size() > TRAIL_LENGTH) trail.pop_front();
}

Vec2 Monkey::Noted(std::string_view move, Vec2 point) {
    Note(Format("{0} {1} {2}", move, RoundTo<int>(point.x), RoundTo<int>(point.y)));
    return point;
}

void Monkey::Fail(const std::string& what) const {
    std::string moves;
    for (const std::string& move : trail) moves += "\n  " + move;
    throw CommandError(Format("After {0} taps {1}. The last moves:{2}", taps, what, moves));
}

void Monkey::NoteScreens() {
    std::vector<std::string> seen = driver.PopupIDs();
    seen.insert(seen.begin(), driver.SceneName());
    for (std::string& screen : seen) {
        if (!screen.empty() && std::ranges::find(screens, screen) == screens.end())
            screens.push_back(std::move(screen));
    }
}

Vec2 Monkey::SomeTappablePoint() {
    const auto point = std::exchange(nextPoint, std::nullopt);
    if (OneIn(20)) return AnyPoint();
    if (point) return *point;
    return FindTappable().value_or(AnyPoint());
}

std::optional<Vec2> Monkey::FindTappable() {
    // Finding all that can be tapped takes many hit tests, so the list is kept until the screen changes, or a point
    // from it no longer reaches anything; a hurried finger's aim goes stale too.
    std::string screen = driver.SceneName();
    for (const std::string& popup : driver.PopupIDs()) screen += " " + popup;
    bool fresh = false;
    if (screen != tappablesScreen || ++tappablesAge > TAPPABLES_KEPT_FOR) {
        tappables = HitTest::Tappables();
        tappablesScreen = std::move(screen);
        tappablesAge = 0;
        fresh = true;
    }
    for (;;) {
        if (tappables.empty()) return std::nullopt;
        const Vec2 point = tappables[size_t(chance.Range(0, int(tappables.size())))].windowPoint;
        if (fresh || HitTest::TapTargetAt(point)) return point;
        tappables = HitTest::Tappables();
        fresh = true;
    }
}

Vec2 Monkey::AnyPoint() {
    return {chance.Range(0.0f, float(Screen::Width() - 1)), chance.Range(0.0f, float(Screen::Height() - 1))};
}
