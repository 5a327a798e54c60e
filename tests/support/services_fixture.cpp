/*
 * Starts the game's services on the fixture's engine and gives tests ways to alter what they read:
 * content, remote values and the save. Changes are made in files, so content and saves take effect
 * at a later start. Content goes to a private copy, made on first need, that setup then points to.
 * Analytics and saves are read back from the data folder.
 */
#include "support/services_fixture.h"

#include <filesystem>

#include "app/pn_constants.h"
#include "app/startup/pn_service_locator.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "services/text_utils.h"

namespace {

void WriteFile(const std::string& path, std::string_view text) {
    if (const FileResult written = Files::Write(path, text); !written) throw std::runtime_error(written.error);
}

KeyedRecord ReadRecord(const std::string& path) {
    return Json::ParseRecord(Files::Read(path).value());
}

} // namespace

void ServicesFixture::StartServices() {
    StopEngine();
    StartEngine();
    // Any file there stands for the player's consent, as it does for the game, so that one a test wrote stays.
    const std::string terms = PNConstants::PRIVACY_POLICY_FILE_PATH();
    if (!Files::Exists(terms)) WriteFile(terms, PNConstants::ACCEPT_PRIVACY_POLICY_FILE_CONTENT);
    Assets::SupplyText();
    SceneObject::Create("Services")->AddComponent<PNServiceLocator>();
    // The backend answers on a later frame, so a few must run before the login is done.
    RunFrames(3);
}

void ServicesFixture::Restart(int64_t secondsAway) {
    StopEngine();
    // The clock moves between quitting and starting, so no running engine sees the time pass.
    clock->Advance(double(secondsAway));
    StartServices();
}

void ServicesFixture::PassTime(int64_t seconds) {
    clock->Advance(double(seconds));
    // Frames alone, so that the calendar moves by exactly what was asked for.
    for (int frame = 0; frame < 5; ++frame) engine->RunFrame(0.25f);
}

void ServicesFixture::LoadWorld(const std::string& worldID) {
    Data().LoadWorld(worldID);
    RunFrames();
}

void ServicesFixture::ReplaceContent(const std::string& file, std::string_view text) {
    WriteFile(OwnContentPath(file), text);
}

// Reads the test's own copy, so changes to the same file add up, and keys not named keep their
// values.
void ServicesFixture::ChangeContent(const std::string& file, const KeyedRecord& replacedKeys) {
    KeyedRecord content = ReadRecord(OwnContentPath(file));
    content.SetAll(replacedKeys);
    ReplaceContent(file, Json::Write(content));
}

void ServicesFixture::SetRemoteValue(const std::string& key, const std::string& text) {
    // Earlier keys are remembered and the whole file is written anew, so setting one value does
    // not drop another.
    remoteValues.Set(key, text);
    WriteFile(dataFolder / "backend/title_data.json", Json::Write(remoteValues));
}

std::string ServicesFixture::ScrambleSave(std::string_view text) const {
    // The key is the first UTF-16 unit of the setting, read from the assets in force, so a test
    // that changes it in its own copy is followed.
    const auto key = ReadRecord(setup.assetsFolder + "/data/settings.json").Get<std::string>("saveKeyCharacter");
    return TextUtils::XOREncryptDecrypt(text, ToUtf16(key).at(0));
}

KeyedRecord ServicesFixture::ReadSave() const {
    const std::string text = Files::Read(SavePath()).value();
    // A save that begins with '{' is plain; any other is unscrambled first. This reads the file as
    // it is on disk and does not quit the game.
    return Json::ParseRecord(text.starts_with('{') ? text : ScrambleSave(text));
}

void ServicesFixture::WriteSave(std::string_view text) {
    StopEngine();
    WriteFile(SavePath(), text);
}

void ServicesFixture::ChangeSavedPlayer(const KeyedRecord& replacedKeys) {
    // Must come before the read, as quitting writes the save and the change would otherwise start
    // from an older one. WriteSave then finds no engine left to stop.
    StopEngine();
    KeyedRecord save = ReadSave();
    KeyedRecord player = save.RecordAt("playerData");
    player.SetAll(replacedKeys);
    save.Set("playerData", player);
    WriteSave(Json::Write(save));
}

std::vector<KeyedRecord> ServicesFixture::AnalyticsEvents(std::string_view name) const {
    std::vector<KeyedRecord> events;
    for (const auto& line : Split(Files::Read(dataFolder / "analytics.jsonl").value_or(""), "\n", EmptyParts::Drop)) {
        const KeyedRecord entry = Json::ParseRecord(line);
        if (entry.Get<std::string>("event") == name) events.push_back(entry.RecordAt("params"));
    }
    return events;
}

// The first call copies the data folder and links the rest; later calls reuse that copy. A running
// engine is not restarted, so changes count from the next start.
std::string ServicesFixture::OwnContentPath(const std::string& file) {
    namespace fs = std::filesystem;
    if (!ownAssets) {
        const fs::path copy = ownAssets.emplace().Path();
        for (const fs::path& entry : fs::directory_iterator(fs::absolute(setup.assetsFolder))) {
            if (entry.filename() == "data") {
                fs::copy(entry, copy / "data", fs::copy_options::recursive);
            } else {
                fs::create_symlink(entry, copy / entry.filename());
            }
        }
        // Set only after the loop, which still has to read the shipped folder.
        setup.assetsFolder = copy;
    }
    return *ownAssets / ("data/" + file);
}
