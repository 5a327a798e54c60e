#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Engine;
class SimulatedClock;

/// The running game for a harness, on a simulated clock, an empty data folder of its own and the packed assets, with
/// its services up and the first scene entered. Made on the first input and kept for the whole run.
class FuzzEngine {
public:
    static FuzzEngine& Get();

    /// Runs one frame, so that what was destroyed is gone.
    void RunFrame();
    /// A path in the data folder.
    std::string PathOf(std::string_view file) const;

private:
    FuzzEngine();

    std::string folder;
    std::shared_ptr<SimulatedClock> clock;
    std::unique_ptr<Engine> engine;
};

/// The bytes as a text.
inline std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
