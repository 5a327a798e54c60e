#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/input/hit_test.h"
#include "engine/json/json_value.h"

class Driver;

/// A player who taps anything at all, with no plan: mostly what can be tapped, sometimes anywhere, twice in a row,
/// dragging or holding; who puts the game away, turns the clock back and forth and loses the network. It draws from a
/// generator of its own, seeded from the run's seed, so the game's chance is the same as without it. Lives for one
/// `monkey` command.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Stops after that many presses of the finger: {"taps", "screens": [the scenes and popup ids seen]}. Throws
    /// `CommandError` at a failure that reaches the frame loop, a negative balance or life count, or a screen on which
    /// nothing can be tapped for a minute.
    KeyedRecord Play(int taps);

private:
    static constexpr size_t TRAIL_LENGTH = 12;
    static constexpr int TAPPABLES_KEPT_FOR = 6;

    void Act();
    void TapSomething();
    void TapAnywhere();
    void DoubleTap();
    void Drag();
    void Hold();
    void Linger();
    /// Sends the game to the background, where the clock may run on, and back.
    void PutAway();
    /// Back or forth, by seconds up to days.
    void JumpClock();
    void SwitchNetwork();
    void Check();
    /// Keeps the last few moves, with the screens that they were made on, for the report of a failure.
    void Note(std::string move);
    Vec2 Noted(std::string_view move, Vec2 point);
    [[noreturn]] void Fail(const std::string& what) const;
    void NoteScreens();
    /// Mostly a point at which a tap reaches something, at random.
    Vec2 SomeTappablePoint();
    std::optional<Vec2> FindTappable();
    Vec2 AnyPoint();
    double Seconds(double least, double most) { return chance.Range(float(least), float(most)); }
    bool OneIn(int count) { return chance.Range(0, count) == 0; }

    Driver& driver;
    RandomGenerator chance;
    int taps = 0;
    int failuresBefore;
    bool networkOn = true;
    std::vector<std::string> screens;
    std::deque<std::string> trail;
    /// Found after the last move; it may have gone stale since, as a hurried finger's aim does.
    std::optional<Vec2> nextPoint;
    std::vector<HitTest::Tappable> tappables;
    /// The scene and popups that the list was made on, and how many moves it has served.
    std::string tappablesScreen;
    int tappablesAge = 0;
};
