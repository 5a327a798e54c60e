/*
 * Reads, writes and moves files through POSIX calls and the filesystem library, and hands failures
 * back as results. Write combines the other steps: it makes the folder, fills and syncs a
 * temporary file, then renames it and syncs the folder. A step runs only if the one before it
 * succeeded, and a failure unlinks the temporary file. LastFailure reads errno, so it has to
 * follow the failing call directly.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

/// An open file, closed with the scope.
class Descriptor {
public:
    // The mode matters only when O_CREAT makes a new file. O_CLOEXEC closes the descriptor when
    // the process executes another program.
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    bool Sync() const { return fsync(number) == 0; }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(number, content.data(), content.size());
            // EINTR means that a signal came before anything was written, so the loop tries again.
            // A short write goes round once more with the rest.
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(size_t(written));
        }
        return true;
    }

    bool ReadAll(std::string& content) const {
        char block[1 << 16];
        for (ssize_t count; (count = read(number, block, sizeof block)) != 0;) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.append(block, size_t(count));
        }
        return true;
    }

private:
    int number;
};

FileResult LastFailure(const std::string& path) {
    // Taken before the text is put together, since allocating memory may change errno.
    const char* reason = std::strerror(errno);
    return {path + ": " + reason};
}

std::string FolderOf(const std::string& path) {
    // A bare file name has no parent, so its folder is the current one.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

FileResult WriteSynced(const std::string& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The chain stops at the first failure, and the file is closed only after the result is built,
    // so errno still belongs to the call that failed.
    return file.IsOpen() && file.WriteAll(content) && file.Sync() ? FileResult() : LastFailure(path);
}

} // namespace

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    std::string content;
    // The size is only a hint for the buffer. ReadAll goes on to the real end, even if the file
    // has grown.
    content.reserve(Size(path));
    if (!file.IsOpen() || !file.ReadAll(content)) return std::nullopt;
    return content;
}

uint64_t Files::Size(const std::string& path) {
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

FileResult Files::Write(const std::string& path, std::string_view content) {
    // It lies in the target's own folder because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    FileResult result = CreateFolder(FolderOf(path));
    if (result) result = WriteSynced(temporary, content);
    if (result) result = Rename(temporary, path);
    if (!result) unlink(temporary.c_str());
    return result;
}

FileResult Files::Append(const std::string& path, std::string_view content) {
    if (FileResult folder = CreateFolder(FolderOf(path)); !folder) return folder;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file.IsOpen() && file.WriteAll(content) ? FileResult() : LastFailure(path);
}

FileResult Files::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return LastFailure(to);
    // The new name outlasts a power cut only once its folder is on disk too.
    Descriptor(FolderOf(to), O_RDONLY | O_DIRECTORY).Sync();
    return {};
}

FileResult Files::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT ? FileResult() : LastFailure(path);
}

FileResult Files::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Only the error code tells of failure: create_directories also returns false when the folder
    // already exists.
    return error ? FileResult{path + ": " + error.message()} : FileResult();
}
