#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/json/json_value.h"

class Driver;

/// A new player who does as the mentor says and nothing else: she taps the continue button when it is offered, and
/// what the hand points at. Between tutorials she also taps the one thing that a level's goals and its success ask for.
class TutorialFollower {
public:
    explicit TutorialFollower(Driver& driver) : driver(driver) {}

    /// The window point that a tutorial wants tapped now, if any.
    static std::optional<Vec2> AskedTap();
    /// Whether a tutorial is running and keeps the player from tapping what she likes, or a level's popup asks.
    static bool IsBeingLed();

    /// False when nothing is asked for now.
    bool TapWhatIsAsked();
    /// Runs after each tap that any follower makes: a test may close the game there.
    static inline std::function<void()> afterEachTap;
    /// Follows until the player has been left to herself for a moment, or has made that many taps. Gives their number.
    int Follow(int mostTaps = 1000);

private:
    Driver& driver;
};

/// How often each tutorial has started and ended in this data folder, and which have never started.
KeyedRecord TutorialRuns();
/// Keeps the hints that game events set off from ever starting. The services must be running.
void MarkTriggeredTutorialsDone();
/// Makes the player one who has been through every tutorial and the levels before the map.
void MarkTutorialsDone();
/// The same for a game that has just been started: accepts the terms if it is asked to, and runs until the map is up.
/// The daily reward stays locked, as it and the live event would open popups over every visit to the map.
void SkipTutorials(Driver& driver);
