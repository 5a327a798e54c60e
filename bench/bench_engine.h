#pragma once

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"

/// A running engine with the packed assets and no data folder.
class BenchEngine : public Engine {
public:
    BenchEngine() : Engine({.clock = std::make_shared<SimulatedClock>(0), .assetsFolder = Folders::DefaultAssets()}) {}

    void Step() { RunFrame(1.0f / 30); }
};
