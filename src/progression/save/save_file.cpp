/*
 * Reads and writes the save on disk and keeps a backup of the last one that loaded. Load tries the
 * save and then the backup, and renames a file that fails instead of deleting it. The backup is
 * written only from text that the reader has accepted, so a damaged save does not replace it. When
 * the rename fails, damagedFileInPlace tells Write to clear the path first.
 */
#include "progression/save/save_file.h"

#include "app/settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/json/json_value.h"
#include "progression/clock/date_utils.h"
#include "services/text_utils.h"

namespace {

std::string BackupPath() {
    return SaveFile::Path() + ".bak";
}

/// Also unscrambles.
std::string Scramble(std::string_view text) {
    // XOR with the same character undoes itself, so one function serves both ways. Another
    // character would make existing scrambled saves unreadable.
    return TextUtils::XOREncryptDecrypt(text, Settings::GetCharacter("saveKeyCharacter"));
}

/// The file's bytes, if the reader accepted them.
std::optional<std::string> TryRead(const std::string& path, const SaveFile::Reader& reader) {
    try {
        std::optional<std::string> text = Files::Read(path);
        if (!text) throw std::runtime_error("it cannot be opened");
        // A leading brace marks plain JSON, so both forms load whatever UsesPlainFiles says now.
        // The reader refuses a save by throwing, just as the parser does.
        reader(Json::ParseRecord(text->starts_with('{') ? *text : Scramble(*text)));
        return text;
    } catch (const std::exception& failure) {
        Log::Error("The save {0} is damaged: {1}", path, failure.what());
        return std::nullopt;
    }
}

FileResult SetAside(const std::string& path) {
    if (!Files::Exists(path)) return {};
    const std::string plainName = Format("{0}.damaged-{1}", path, DateUtils::UnixTime());
    std::string name = plainName;
    // Files set aside within the same second would share a name, so the second ends in -2 and the
    // third in -3.
    for (int number = 2; Files::Exists(name); ++number) name = Format("{0}-{1}", plainName, number);
    return Files::Rename(path, name);
}

bool Succeeded(const FileResult& result, std::string_view action) {
    if (!result) Log::Error("Cannot {0}: {1}", action, result.error);
    return bool(result);
}

void KeepBackup(std::string_view text) {
    Succeeded(Files::Write(BackupPath(), text), "back up the save");
}

} // namespace

std::string SaveFile::Path() {
    return Application::PersistentDataPath() + "/" + FILE_NAME;
}

SaveFile::LoadResult SaveFile::Load(const Reader& reader) {
    damagedFileInPlace = false;
    if (!Files::Exists(Path())) return LoadResult::NoFile;
    if (const auto text = TryRead(Path(), reader)) {
        KeepBackup(*text);
        return LoadResult::Loaded;
    }

    damagedFileInPlace = !Succeeded(SetAside(Path()), "set the damaged save aside");
    if (!Files::Exists(BackupPath())) return LoadResult::Lost;
    const auto text = TryRead(BackupPath(), reader);
    if (!text) {
        Succeeded(SetAside(BackupPath()), "set the damaged backup aside");
        return LoadResult::Lost;
    }
    // A rename works on a full disk too. Without a save in place, the next start would begin a new game.
    if (!damagedFileInPlace && Succeeded(Files::Rename(BackupPath(), Path()), "restore the backup")) KeepBackup(*text);
    // Holds even if the rename failed, since the reader has already taken the backup's data.
    return LoadResult::RestoredFromBackup;
}

FileResult SaveFile::Write(const KeyedRecord& envelope) {
    if (damagedFileInPlace) {
        // Writing now would destroy the damaged file, so if it still cannot be moved, the write is
        // given up and the error returned.
        if (FileResult moved = SetAside(Path()); !moved) return moved;
        damagedFileInPlace = false;
    }
    return Files::Write(Path(),
                        Application::UsesPlainFiles() ? Json::WritePretty(envelope) : Scramble(Json::Write(envelope)));
}
