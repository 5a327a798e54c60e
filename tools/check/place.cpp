/*
 * Collects findings under nested place names, and runs checks so that an exception in one record
 * or file does not end the others. CheckFile attempts a check on a whole file, and ForEachRecord
 * attempts one on each record of a list, at a place within its parent. Errors that the game logs
 * meanwhile reach the findings through a listener that knows which attempts are under way.
 */
#include "check/place.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/ordered.h"
#include "framework/serialization/serialization_utils.h"

namespace {

/// Hands each logged error to the innermost attempt that is under way.
class ErrorListener : public Tracked {
public:
    ErrorListener() { Log::OnLine().Add(this, &ErrorListener::HandleLine); }

    // A stack of borrowed pointers: Attempt pushes its place and pops it when the work ends. An
    // error logged while it is empty is not reported.
    std::vector<const Place*> attempts;

private:
    void HandleLine(Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && !attempts.empty()) attempts.back()->Report(line);
    }
};

} // namespace

Place Place::Within(std::string_view part) const {
    return {findings, Format("{0}: {1}", name, part)};
}

void Place::Report(std::string_view complaint) const {
    std::string line = Format("{0}: {1}", name, complaint);
    if (std::ranges::find(findings, line) == findings.end()) findings.push_back(std::move(line));
}

void Place::Attempt(const std::function<void()>& work) const {
    auto& attempts = Engine::Local<ErrorListener>().attempts;
    attempts.push_back(this);
    try {
        work();
    } catch (const std::exception& failure) {
        // Catching the exception here also lets the pop below run, so later errors go to the
        // enclosing attempt.
        Report(failure.what());
    }
    attempts.pop_back();
}

void Place::ForEachRecord(const KeyedRecord& parent, std::string_view listKey, const RecordCheck& check,
                          std::string_view idKey) const {
    OrderedSet<std::string> ids;
    for (const JsonValue& element : Corvane::SerializationUtils::RequireList(parent, listKey)) {
        const KeyedRecord& record = element.AsRecord();
        const auto id = record.Get<std::string>(idKey);
        // Without an id there is no name for a place, so the record is skipped after the report to
        // its parent.
        if (!Expect(!id.empty(), "one of the \"{0}\" has no \"{1}\"", listKey, idKey)) continue;
        const Place place = Within(id);
        // A repeated id is reported, but its record is still checked.
        place.Expect(ids.insert(id).second, "is listed twice in \"{0}\"", listKey);
        place.Attempt([&] { check(place, record); });
    }
}

void CheckFile(Findings& findings, const std::string& path, const Place::RecordCheck& check) {
    const Place place(findings, path);
    const auto text = Files::Read(Application::StreamingAssetsPath() + "/" + path);
    if (place.Expect(text.has_value(), "cannot be read"))
        place.Attempt([&] { check(place, Json::ParseRecord(*text)); });
}

std::vector<std::string> JsonFilesIn(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = Application::StreamingAssetsPath();
    std::vector<std::string> paths;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
        // Paths are made relative to the assets root, the form that CheckFile takes:
        // "data/worlds/diner.json".
        if (entry.path().extension() == ".json") paths.push_back(entry.path().lexically_relative(root).string());
    }
    // Directory iteration has no set order. Sorting keeps the findings in a steady order, and
    // CheckWorlds relies on it to decide which world owns a shared id.
    std::ranges::sort(paths);
    return paths;
}
