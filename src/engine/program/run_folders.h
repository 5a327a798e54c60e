#pragma once

#include <stdexcept>
#include <string>

struct EngineSetup;

/// The program cannot start. The message is one line, fit for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Checks that the assets are there and the data folder can be written, and keeps that folder to this process for
/// as long as it exists: two copies on one save would overwrite each other's progress. Throws `StartError`.
class RunFolders {
public:
    explicit RunFolders(const EngineSetup& setup);
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;
    ~RunFolders();

private:
    int lock = -1;
};
