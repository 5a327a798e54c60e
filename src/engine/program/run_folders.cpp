/*
 * Checks the assets, then the data folder, and holds an flock on a file in it until destruction.
 * Each failed check throws `StartError`.
 */
#include "engine/program/run_folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/format.h"

RunFolders::RunFolders(const EngineSetup& setup) {
    const std::string& folder = setup.dataFolder;
    if (!Assets::ArePackedIn(setup.assetsFolder)) {
        throw StartError(Format("The game's assets are not in {0}.", setup.assetsFolder));
    }
    if (folder.empty()) throw StartError("There is no home folder to save in; name one with --data-dir.");
    if (const FileResult made = Files::CreateFolder(folder); !made) {
        throw StartError("Cannot write to the data folder " + made.error);
    }
    // If `access` fails, `lock` stays -1 and errno holds its reason, so the next line reports
    // either failure.
    if (access(folder.c_str(), W_OK) == 0) lock = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) throw StartError(Format("Cannot write to the data folder {0}: {1}", folder, std::strerror(errno)));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as a throwing constructor never reaches the destructor.
        close(lock);
        throw StartError(Format("Another running copy of the game is using the data folder {0}.", folder));
    }
}

RunFolders::~RunFolders() {
    // Closing releases the flock; the file itself stays.
    close(lock);
}
