#pragma once

#include <compare>
#include <string_view>

class KeyedRecord;
class PlayerData;

/// The version of the game that wrote a save. A part that was left out counts as lower than 0.
struct SaveVersion {
    /// Takes two to four numbers with dots between them, and throws JsonError for anything else.
    static SaveVersion Parse(std::string_view text);

    auto operator<=>(const SaveVersion&) const = default;

    int major = 0;
    int minor = 0;
    int build = -1;
};

/// What brings the save of an older game up to date. Each step runs when the save is older than the step.
namespace SaveMigrations {

/// The steps that edit the player's record as JSON, before it is read.
void UpdateSaveFileData(SaveVersion saveVersion, KeyedRecord& playerRecord);
/// The steps that edit it once it has been read.
void DoDataUpdate(SaveVersion saveVersion, PlayerData& playerData);

} // namespace SaveMigrations
