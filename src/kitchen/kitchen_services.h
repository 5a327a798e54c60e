#pragma once

#include <string>

class DataManager;

/// The player flags by which tutorials switch the rules of the kitchen on.
namespace KitchenFlags {
inline constexpr auto BURN = "BurnEnabled";
inline constexpr auto PATIENCE = "PatienceEnabled";
inline constexpr auto FEVER = "FeverModeEnabled";
inline constexpr auto CANDY = "CandyEnabled";
inline constexpr auto TASKS = "EnableTasks";
} // namespace KitchenFlags

/// What all parts of the kitchen ask of the rest of the game.
namespace KitchenServices {

DataManager& Data();
bool IsOldWorld();
/// Whether the player has been taught the feature that this flag stands for.
bool HasLearnt(const std::string& tutorialFlag);
bool InTutorial();
void Vibrate();

} // namespace KitchenServices
