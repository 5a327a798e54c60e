/*
 * Reads and writes files by names that PathOf places under the data folder. Failed writes and
 * damaged files end as warnings in the log, so callers get no result to check.
 */
#include "platform/local/local_files.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace {

// 1 << 20 is 1,048,576 bytes.
constexpr uint64_t MAX_LOG_BYTES = 1 << 20;

void LogFailure(const FileResult& result) {
    if (!result) Log::Warning("Cannot write {0}", result.error);
}

} // namespace

std::string LocalFiles::PathOf(std::string_view name) {
    return Format("{0}/{1}", Application::PersistentDataPath(), name);
}

void LocalFiles::Write(std::string_view name, std::string_view content) {
    LogFailure(Files::Write(PathOf(name), content));
}

void LocalFiles::Read(std::string_view name, const std::function<void(const KeyedRecord&)>& reader) {
    const auto text = Files::Read(PathOf(name));
    if (!text) return;
    try {
        // The reader runs inside the try, so a JsonError from converting a value is also logged.
        // Whatever the reader did before that stays done.
        reader(Json::ParseRecord(*text));
    } catch (const JsonError& error) {
        Log::Warning("Ignoring the damaged file {0}: {1}", name, error.what());
    }
}

void LocalFiles::AppendLine(std::string_view name, const KeyedRecord& line) {
    const std::string path = PathOf(name);
    // The size is tested before the new line is added, so a log can pass the limit by its last
    // line. If the rename fails, the line still goes to the old file.
    if (Files::Size(path) >= MAX_LOG_BYTES) LogFailure(Files::Rename(path, path + ".1"));
    LogFailure(Files::Append(path, Json::Write(line) + "\n"));
}
