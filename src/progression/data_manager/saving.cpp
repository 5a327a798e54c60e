/*
 * Writes the player's record to the save file and reads it back. Requests only set flags, which
 * LateStep serves once the manager is initialized, so many requests in one step cost a single
 * write. A failed write is requested again after a pause, and a load reports through its result
 * whether a new session is needed.
 */
#include "progression/data_manager.h"

#include <utility>

#include "app/pn_utils.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "progression/clock/date_utils.h"
#include "progression/player/player_data.h"
#include "progression/save/save_file.h"
#include "progression/save/save_migrations.h"

using namespace Corvane;

namespace {

constexpr auto SAVE_VERSION_KEY = "saveVersion";
constexpr auto SAVE_TIME_KEY = "saveTime";
constexpr auto PLAYER_DATA_KEY = "playerData";

constexpr double SECONDS_BETWEEN_FAILED_WRITES = 5;

} // namespace

void DataManager::LateStep() {
    if (!initialized) return;
    // The flag is cleared before the load, so a request made during it is kept for the next step.
    if (std::exchange(loadRequested, false)) LoadInternal();
    if (saveRequested && Time::UnscaledSinceStart() >= nextWriteTime) SaveInternal();
    AnnounceInfiniteLivesChange();
}

void DataManager::PauseStep(bool paused) {
    // Writes even when nothing was requested, and does not wait for nextWriteTime, as the game may
    // not come back from a pause.
    if (paused && initialized) SaveInternal();
}

void DataManager::WriteRequestedSave() {
    if (saveRequested && initialized) SaveInternal();
}

void DataManager::PrintSavePath() const {
    Log::Info(SaveFile::Path());
}

void DataManager::SaveInternal() {
    // Cleared before the write, because HandleWriteFailure sets it again.
    saveRequested = false;
    const int64_t now = DateUtils::UnixTime();
    const FileResult written = saveFile->Write(
        {{SAVE_VERSION_KEY, Application::VERSION}, {SAVE_TIME_KEY, now}, {PLAYER_DATA_KEY, playerData->Serialize()}});
    if (!written) return HandleWriteFailure(written.error);
    lastSaveTime = now;
    nextWriteTime = 0;
}

void DataManager::HandleWriteFailure(const std::string& reason) {
    Log::Error("Cannot write the save: {0}", reason);
    saveRequested = true;
    // A failure at 100 seconds allows the next try from LateStep at 105, rather than at every
    // step.
    nextWriteTime = Time::UnscaledSinceStart() + SECONDS_BETWEEN_FAILED_WRITES;
    // The exchange returns the old value, so only the first failure shows the popup.
    if (!std::exchange(hasToldOfWriteFailure, true)) StartRoutine(TellPlayer("Save_Failed_Title", "Save_Failed_Body"));
}

bool DataManager::TryLoadingSession() {
    using enum SaveFile::LoadResult;
    const auto result = saveFile->Load([this](const KeyedRecord& envelope) { LoadSessionData(envelope); });
    if (result == RestoredFromBackup) {
        StartRoutine(TellPlayer("Save_Restored_Title", "Save_Restored_Body"));
        Save();
    }
    if (result == Lost) StartRoutine(TellPlayer("Save_Lost_Title", "Save_Lost_Body"));
    // With any other result the caller starts a new session.
    return result == Loaded || result == RestoredFromBackup;
}

void DataManager::LoadSessionData(const KeyedRecord& envelope) {
    const int64_t saveTime = envelope.Get<int64_t>(SAVE_TIME_KEY);
    const SaveVersion version = SaveVersion::Parse(envelope.Get<std::string>(SAVE_VERSION_KEY, "0.0"));
    const JsonValue* saved = envelope.Find(PLAYER_DATA_KEY);
    if (!saved || !saved->IsRecord()) throw JsonError("it holds no player");

    // A copy, since the migration changes the record in place.
    KeyedRecord playerRecord = saved->AsRecord();
    SaveMigrations::UpdateSaveFileData(version, playerRecord);
    auto player = std::make_unique<PlayerData>(DefaultTimeStamps());
    player->Deserialize(playerRecord);
    player->DeserializeMetricsAndTasks(envelope);

    // The current player is replaced only after the new one has been read in full, so a JsonError
    // up to here leaves it untouched.
    playerData = std::move(player);
    lastSaveTime = saveTime;
    FlagOwnedItemsAsNew();
    SaveMigrations::DoDataUpdate(version, *playerData);
}

// The keys are taken by value because the routine outlives the call that started it.
Routine DataManager::TellPlayer(std::string titleKey, std::string bodyKey) {
    // Not behind the splash or another loading screen, where it would be missed.
    co_await WaitUntil(
        [this] { return currentWorld && !ServiceLocator::Get<NavigationSceneManager>()->IsLoadingScene(); });
    PNUtils::ShowInfoPopupPopup(GetTranslation(titleKey), GetTranslation(bodyKey));
}
