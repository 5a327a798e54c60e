#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/tracked.h"
#include "engine/json/json_value.h"
#include "kitchen/kitchen_fwd.h"

class CustomerSlot;
class Driver;
class KitchenController;

/// Plays the open level with the driver's finger, at most three taps a second. It reads the kitchen but changes it
/// only by tapping, and uses no candy and no power-ups.
class LevelPlayer : public Tracked {
public:
    /// A casual player makes the same moves as a good one, but stops to think before each.
    enum class Effort { Good, Casual, Idle };

    /// Waits for a level to be open; throws `CommandError` when none comes.
    explicit LevelPlayer(Driver& driver, Effort effort = Effort::Good);

    /// Returns once the level is won or its continue is on offer, and leaves that popup to the caller:
    /// {"level", "result": "won" or "lost", "earned", "served", "gameSeconds"}. Throws for a level that does not end.
    KeyedRecord PlayToResult();
    /// Stops after this many seconds, or at the result.
    void PlayFor(double seconds);

private:
    bool HasResult() const;
    void TakeTurn();
    /// Whatever stands between the player and the kitchen: the goals, a tutorial.
    bool TapThrough();
    std::vector<Ref<CustomerSlot>> WaitingSeats();

    Driver& driver;
    Effort effort;
    Ref<KitchenController> kitchen;
    std::vector<CustomerPtr> customersByArrival;
    double lastTap = -1;
    double lastWalked = -1;
    bool lost = false;
};

/// Goes straight to a level, whether or not the player has reached it, and waits until its kitchen is in view.
void EnterLevel(Driver& driver, const std::string& levelID, std::vector<std::string> powerUps = {});
