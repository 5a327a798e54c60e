#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pack/packer.h"

using Path = std::filesystem::path;

/// These two throw when they fail. The file is replaced in one step, and missing folders are made.
std::string ReadFile(const Path& path);
void WriteFile(const Path& path, std::string_view content);

/// What all the packing steps work with: the source and output folders, the cache, the jobs that wait to run in
/// parallel, and the faults found so far. Paths are relative to their folder. Jobs may call anything but `Queue`.
class Workshop {
public:
    /// Throws rather than take over a folder that holds something other than packed assets.
    explicit Workshop(PackOptions options);

    const PackOptions& Options() const { return options; }

    /// Sorted, and without hidden files.
    std::vector<Path> FilesBelow(const Path& folder) const;
    std::string ReadSource(const Path& file) const;

    /// Leaves a file that already has this content untouched.
    void Put(const Path& file, std::string_view content);
    /// Removes from the output whatever was not put there in this run.
    void RemoveLeftovers() const;

    /// What `make` gives, or gave at any earlier time for the same recipe. The recipe must hold everything that the
    /// result depends on. `make` gets a new folder for its intermediate files.
    std::string Cached(std::string_view recipe, const std::function<std::string(const Path& scratch)>& make) const;

    /// Does the work now. What it throws becomes a fault of that source file.
    void Try(const Path& source, const std::function<void()>& work);
    /// As `Try`, but not before `RunJobs`.
    void Queue(Path source, std::function<void()> work);
    void RunJobs();

    std::vector<std::string> Problems() const { return {problems.begin(), problems.end()}; }

private:
    struct Job {
        Path source;
        std::function<void()> work;
    };

    PackOptions options;
    std::vector<Job> jobs;
    std::mutex mutex;
    std::set<Path> outputs;
    std::set<std::string> problems;
};
