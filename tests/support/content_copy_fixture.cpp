/*
 * Gives a test its own data and texts to alter, then starts the engine on them and returns the
 * findings of the content check.
 */
#include "support/content_copy_fixture.h"

#include <filesystem>

#include "engine/core/files.h"

ContentCopyFixture::ContentCopyFixture() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(setup.assetsFolder)) {
        const std::string name = entry.path().filename();
        if (name == "data" || name == "text") {
            fs::copy(entry, copy / name, fs::copy_options::recursive);
        } else {
            // A relative link target would be looked up from the link's own folder, hence the
            // absolute path.
            fs::create_symlink(fs::absolute(entry), copy / name);
        }
    }
}

KeyedRecord ContentCopyFixture::Read(const std::string& file) const {
    return Json::ParseRecord(Files::Read(copy / file).value());
}

void ContentCopyFixture::Write(const std::string& file, const KeyedRecord& record) const {
    ASSERT_TRUE(Files::Write(copy / file, Json::Write(record)));
}

// Until this call the engine runs on the shipped assets.
Findings ContentCopyFixture::Run() {
    StopEngine();
    setup.assetsFolder = copy.Path();
    StartEngine();
    return CheckContent();
}
