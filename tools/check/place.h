#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/json/json_value.h"

/// What is wrong with the content, one line each: "data/worlds/diner.json: diner_1_2: there is no order "tea"".
using Findings = std::vector<std::string>;

/// A file, or a record within one, that a check is looking at. Whatever is reported through it is named after it.
/// A small value; the findings outlive it.
class Place {
public:
    using RecordCheck = std::function<void(const Place&, const KeyedRecord&)>;

    Place(Findings& findings, std::string name) : findings(findings), name(std::move(name)) {}

    Place Within(std::string_view part) const;

    /// The same complaint about the same place is kept once.
    void Report(std::string_view complaint) const;

    /// Reports unless the condition holds, and hands the condition back.
    template <class... Args>
    bool Expect(bool condition, std::string_view complaint, const Args&... arguments) const {
        if (!condition) Report(Format(complaint, arguments...));
        return condition;
    }

    /// Runs the game's own code, and reports each error that it logs and any exception that it throws.
    void Attempt(const std::function<void()>& work) const;

    /// Attempts the check on each object of the list, at a place named for its id, and reports ids that repeat.
    void ForEachRecord(const KeyedRecord& parent, std::string_view listKey, const RecordCheck& check,
                       std::string_view idKey = "id") const;

private:
    Findings& findings;
    std::string name;
};

/// Attempts the check on a file of the packed assets, such as "data/tasks.json".
void CheckFile(Findings& findings, const std::string& path, const Place::RecordCheck& check);
/// The JSON files in a folder of the packed assets and below it, in the order of their paths.
std::vector<std::string> JsonFilesIn(const std::string& folder);
