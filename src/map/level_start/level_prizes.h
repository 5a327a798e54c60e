#pragma once

class LevelData;

/// What a level pays when it is first completed, as far as the map shows it.
namespace LevelPrizes {

bool IncludeKey(const LevelData& level);
bool IncludeGems(const LevelData& level);

} // namespace LevelPrizes
