#pragma once

#include <string>

class DataManager;

/// What all parts of the kitchen ask of the rest of the game.
namespace KitchenServices {

DataManager& Data();
bool IsOldWorld();
/// Whether the player has been taught the feature that this flag stands for.
bool HasLearnt(const std::string& tutorialFlag);
bool InTutorial();
void PlaySound(const std::string& clip, float volume = 1, float speed = 1);
void Vibrate();

} // namespace KitchenServices
