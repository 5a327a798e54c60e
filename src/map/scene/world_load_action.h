#pragma once

#include <string>

#include "engine/core/event.h"

/// What follows once the map has switched to another world.
enum class WorldLoadAction { None, OpenReplayLevels, LoadQuickPlayLevel };

/// The player has chosen to go to the world of that id.
using WorldSelectedEvent = Event<const std::string&, WorldLoadAction>;
