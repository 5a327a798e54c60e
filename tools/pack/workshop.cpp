/*
 * Carries the packing steps between the source folder, the output folder and a cache of costly
 * results. `Put` records what this run made, and `RemoveLeftovers` deletes the rest, so it belongs
 * after the last `Put`. Work goes through `Try`, either at once or queued for the threads of
 * `RunJobs`, and its errors are collected as problems. The mutex guards the two sets that jobs add
 * to, `outputs` and `problems`.
 */
#include "pack/workshop.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/files.h"

namespace fs = std::filesystem;

namespace {

/// Marks a folder as the packer's own.
constexpr const char* MARKER = ".packed";

// Gives the checksum in hexadecimal digits, which makes it fit for a file name. GLib allocates it,
// hence `g_free`.
std::string Digest(std::string_view text) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(text.data()), text.size()),
        g_free);
    return digest.get();
}

/// A folder that no other job or packer uses, removed with this object.
struct ScratchFolder {
    explicit ScratchFolder(const Path& parent) : path(parent / "making-XXXXXX") {
        // `mkdtemp` replaces the six X in `path` itself with the name it chose.
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot write to " + parent.string());
    }

    ~ScratchFolder() {
        // An error is dropped here, as an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

std::vector<Path> ListFiles(const Path& root, const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(root / folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        // Looks at the file's own name only, so files inside a hidden folder are still listed.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path().lexically_relative(root));
    }
    // Folders are walked in no fixed order, and sorting makes each run alike.
    std::ranges::sort(files);
    return files;
}

} // namespace

std::string ReadFile(const Path& path) {
    auto content = Files::Read(path);
    if (!content) throw std::runtime_error("Cannot read " + path.string());
    return std::move(*content);
}

void WriteFile(const Path& path, std::string_view content) {
    if (const FileResult result = Files::Write(path, content); !result) throw std::runtime_error(result.error);
}

Workshop::Workshop(PackOptions given) : options(std::move(given)) {
    const Path output = options.output;
    // Must come before the marker is written, or any folder would pass. A missing or empty one is
    // accepted.
    if (fs::exists(output) && !fs::is_empty(output) && !fs::exists(output / MARKER)) {
        throw std::runtime_error(options.output + " holds files that the packer did not make.");
    }
    Put(MARKER, "");
    // Beside the output and not in it, where `RemoveLeftovers` would delete it. `canonical` needs
    // an existing folder, which `Put` has just made, and gives even a plain "assets" a parent.
    if (options.cache.empty()) options.cache = fs::canonical(output).parent_path() / "pack-cache";
    fs::create_directories(options.cache);
}

std::vector<Path> Workshop::FilesBelow(const Path& folder) const {
    return ListFiles(options.source, folder);
}

std::string Workshop::ReadSource(const Path& file) const {
    return ReadFile(options.source / file);
}

void Workshop::Put(const Path& file, std::string_view content) {
    // The file work stays outside the lock, so that jobs can write at the same time.
    if (Files::Read(options.output / file) != content) WriteFile(options.output / file, content);
    const std::scoped_lock lock(mutex);
    outputs.insert(file);
}

void Workshop::RemoveLeftovers() const {
    for (const Path& file : ListFiles(options.output, "")) {
        if (!outputs.contains(file)) fs::remove(options.output / file);
    }
}

std::string Workshop::Cached(std::string_view recipe, const std::function<std::string(const Path&)>& make) const {
    const Path entry = Path(options.cache) / Digest(recipe);
    if (auto known = Files::Read(entry)) return std::move(*known);

    const ScratchFolder scratch(options.cache);
    const std::string made = make(scratch.path);
    // By way of the scratch folder, as another packer may be making the same entry.
    const Path result = Path(scratch.path) / "result";
    WriteFile(result, made);
    // A rename within one file system happens in one step, so other packers see a whole entry or
    // none. If `make` throws, nothing is cached.
    fs::rename(result, entry);
    return made;
}

// Catches `std::runtime_error` and what derives from it. Anything else passes through, and from a
// worker thread of `RunJobs` it would end the program.
void Workshop::Try(const Path& source, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        const std::scoped_lock lock(mutex);
        problems.insert(fmt::format("{}: {}", (options.source / source).string(), error.what()));
    }
}

void Workshop::Queue(Path source, std::function<void()> work) {
    jobs.push_back({std::move(source), std::move(work)});
}

void Workshop::RunJobs() {
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        // Each `next++` hands out an index once, so no two workers take the same job. A job that
        // called `Queue` could move the vector while others read it.
        for (size_t i = next++; i < jobs.size(); i = next++) Try(jobs[i].source, jobs[i].work);
    };
    // `hardware_concurrency` may return 0 where the number is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(takeJobs);
    // Destroying a `std::jthread` joins it, so this waits for all the jobs and must come before
    // they are cleared.
    workers.clear();
    jobs.clear();
}
