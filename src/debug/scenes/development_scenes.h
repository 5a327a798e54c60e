#pragma once

#include <string>
#include <vector>

/// Scenes that the game never enters, for trying out its tools: the debug widgets over the player's state, the map
/// and a level, and the test harnesses. Only the driver opens them, in place of the game's first scene.
namespace DevelopmentScenes {

std::vector<std::string> Names();
void Register();
/// Once the services run. The map and the kitchen show the world that the player was last in.
void Enter(const std::string& name);

} // namespace DevelopmentScenes
