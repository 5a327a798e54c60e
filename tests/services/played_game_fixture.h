#pragma once

#include <optional>

#include "drive/driver.h"
#include "support/services_fixture.h"

/// The real game, from its first start, under the driver's finger, in a data folder of the test's own.
class PlayedGameFixture : public ServicesFixture {
public:
    /// Quits the game that runs, if one does, and starts it again with the device's clock at `now`.
    void Launch(int64_t now, bool offline = false);
    /// Carries out driver commands. A failed one throws, naming itself and what was on screen.
    void Play(std::initializer_list<const char*> lines);
    /// What the first text whose path ends so shows; empty when none is in view.
    std::string TextAt(std::string_view path) const { return driver->TextAt(path); }
    /// Each line of a log in the data folder.
    std::vector<KeyedRecord> LogLines(std::string_view file) const;

    std::optional<Driver> driver;
};
