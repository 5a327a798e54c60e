#pragma once

#include <string>
#include <vector>

struct PackOptions {
    std::string source;
    std::string output;
    /// By default "pack-cache" beside the output.
    std::string cache;
    /// Whether pages are also rendered at twice their size.
    bool sharp = false;
};

/// Brings the output folder up to date with the sources (see docs/assets.md). Gives one line for each fault, which
/// begins with the file's name. It starts an engine of its own to try the result, so no other may be running.
std::vector<std::string> Pack(const PackOptions& options);
