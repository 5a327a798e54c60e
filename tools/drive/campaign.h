#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/json/json_value.h"

class Driver;

/// A player who goes on through the game from wherever it stands, by taps alone. She accepts the terms, does as the
/// mentor says, takes what she is given, buys the upgrades that the market recommends with what she has earned, plays
/// the next level, and lets the clock run on for lives and deliveries, and for the event once nothing else is left.
/// She never uses the real-money store and never touches the save. Lives as long as one `campaign` command.
class Campaign {
public:
    using Print = std::function<void(const KeyedRecord&)>;

    /// A thrifty player never buys an upgrade: she shows what the levels ask of one who does.
    Campaign(Driver& driver, Print print, bool thrifty = false);

    /// Plays until `levels` more levels are won, or until none is left: then {"won", "lost", "remaining",
    /// "gameSeconds", "now"}, the last what the device's clock says then. Prints each level's result as it comes.
    /// Throws `CommandError` when she is stuck.
    KeyedRecord Run(std::optional<int> levels);

private:
    /// One move; false when she found nothing to do.
    bool Step();
    bool HandlePopup(const std::string& popupID);
    bool HandleKitchen();
    bool HandleMap();
    /// In the market: buys the cheapest upgrade that she can pay for, one at a time.
    bool Shop();
    /// In world select: the next world with levels left, or the event.
    bool ChooseWorld();
    /// With nothing left to play but an event that is shut: lets the clock run to its next opening.
    bool WaitForTheEvent();
    /// Taps, and waits a moment for a screen to open or close.
    void Press(const std::function<void()>& tap);
    bool TryTap(std::string_view path);
    bool TryTapAny(std::initializer_list<std::string_view> paths);
    std::string Describe() const;

    Driver& driver;
    Print print;
    int won = 0;
    int lost = 0;
    int lossesInARow = 0;
    int breaksInARow = 0;
    bool thrifty;
    bool wantsToShop = true;
    /// The level last won, until the game has booked it.
    std::string unbooked;
    bool visitedOtherShelf = false;
};

class WorldData;

/// The levels on the paths of every world, event worlds too, that have not been won.
int RemainingLevels();
int RemainingLevels(const WorldData& world);
bool IsFinished(const WorldData& world);
/// Whether the levels of every event world have been won.
bool EventIsFinished();
