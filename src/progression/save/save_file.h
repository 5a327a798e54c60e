#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/files.h"

class KeyedRecord;

/// The save on disk, with its backup. It never overwrites a file that it could not read: that one is renamed to
/// "<name>.damaged-<time>". The backup is a copy of the file as it was when it last loaded.
class SaveFile {
public:
    static constexpr const char* FILE_NAME = "SaveGameData.json";

    enum class LoadResult { NoFile, Loaded, RestoredFromBackup, Lost };

    /// Takes a file's parsed content, and throws if it is of no use.
    using Reader = std::function<void(const KeyedRecord&)>;

    /// In the data folder.
    static std::string Path();

    /// Offers the save to the reader and, if that fails, the backup.
    LoadResult Load(const Reader& reader);
    /// A failure leaves the old file as it was.
    FileResult Write(const KeyedRecord& envelope);

private:
    /// Set while an unreadable save could not be moved out of the way.
    bool damagedFileInPlace = false;
};
