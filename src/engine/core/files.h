#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// How a change to a file ended. It tests true on success.
struct [[nodiscard]] FileResult {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// All file access of the game. Nothing here throws or logs.
namespace Files {

bool Exists(const std::string& path);
/// None when the file is missing or cannot be read; Exists tells the two apart.
std::optional<std::string> Read(const std::string& path);
/// 0 for a missing file.
uint64_t Size(const std::string& path);

/// Writes a temporary file, syncs it and renames it over the old one: whatever happens, the path holds either all
/// of the old content or all of the new. Missing folders are made.
FileResult Write(const std::string& path, std::string_view content);
/// For logs, where a torn last line does no harm.
FileResult Append(const std::string& path, std::string_view content);
FileResult Rename(const std::string& from, const std::string& to);
/// A file that is already missing counts as removed.
FileResult Remove(const std::string& path);
FileResult CreateFolder(const std::string& path);

} // namespace Files
