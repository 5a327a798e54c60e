/*
 * Saves the controller's state to a JSON file and restores it at the next start. `SaveCacheFile`
 * collects title values, player records, their version and the player, and writes them either as
 * readable JSON or scrambled. `LoadSavedCacheFile` recognises which form it has and passes the
 * parsed record to `ReadCache`, which fills the members directly. The keys used for writing and
 * for reading have to stay the same.
 */
#include "app/settings.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "framework/serialization/serialization_utils.h"
#include "services/backend/pn_backend_controller.h"
#include "services/text_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

std::string CachePath() {
    return Application::PersistentDataPath() + "/PFCache.json";
}

// Serves both directions, since XOR with the same key undoes itself: 65 xor 7 is 70, and 70 xor 7
// is 65 again. A changed key character makes existing scrambled files unreadable.
std::string Scramble(std::string_view text) {
    return TextUtils::XOREncryptDecrypt(text, Settings::GetCharacter("cacheKeyCharacter"));
}

KeyedRecord WriteUserData(const UserDataRecord& data) {
    KeyedRecord record{{"lastUpdated", data.lastUpdated}, {"value", data.value}};
    // Written only when set, so that `ReadUserData` can tell an absent permission from a stored
    // one.
    if (data.permission) record.Set("dataPermission", *data.permission);
    return record;
}

UserDataRecord ReadUserData(const KeyedRecord& record) {
    UserDataRecord data{AssertValueForKey<std::string>(record, "value"),
                        AssertValueForKey<int64_t>(record, "lastUpdated")};
    if (record.Contains("dataPermission")) data.permission = record.Get<UserDataRecord::Permission>("dataPermission");
    return data;
}

} // namespace

void PNBackendController::SaveCacheFile() {
    JsonList titleValues;
    // A plain list is enough, as each value carries its base key, from which `ReadCache` rebuilds
    // the map.
    for (const auto& [key, value] : titleData) titleValues.emplace_back(value.Serialize());
    KeyedRecord playerValues;
    for (const auto& [key, data] : backendPlayerReadOnlyData) playerValues.Set(key, WriteUserData(data));

    KeyedRecord cache{{"titleData", titleValues}};
    // Left out when no version is known; after loading, the first read-only answer is then
    // accepted whatever its version.
    if (readOnlyDataVersion) cache.Set("lastReadOnlyDataVersion", *readOnlyDataVersion);
    cache.Set("playerReadOnlyData", playerValues);
    SerializeIfPresent(cache, "currentPlayerInfo", currentPlayerInfo);

    const std::string text = Application::UsesPlainFiles() ? Json::WritePretty(cache) : Scramble(Json::Write(cache));
    // A failed write is made good by the next refresh, which asks for another.
    if (const FileResult result = Files::Write(CachePath(), text); !result) PrintBackendError(result.error);
    // Cleared after a failed write too, or `LateStep` would go back to the disk on every frame.
    saveRequired = false;
}

void PNBackendController::LoadSavedCacheFile() {
    const auto text = Files::Read(CachePath());
    // No file is the normal case on a first run; the members simply stay empty.
    if (!text) return;
    try {
        // A plain JSON record opens with a brace, so the text itself shows its form and the
        // current setting for plain files need not match the one it was written under.
        ReadCache(Json::ParseRecord(text->starts_with('{') ? *text : Scramble(*text)));
    } catch (const JsonError& error) {
        PrintBackendError(Format("Ignoring the damaged cache file: {0}", error.what()));
        // `ReadCache` may have failed halfway, so what it had filled in is dropped. The version
        // needs no reset, because it is the last thing read.
        currentPlayerInfo.reset();
        titleData.clear();
        backendPlayerReadOnlyData.clear();
    }
}

void PNBackendController::ReadCache(const KeyedRecord& cache) {
    currentPlayerInfo = CreateSerializedObject<BackendPlayerInfo>(cache, "currentPlayerInfo");
    for (const JsonValue& element : cache.ListAt("titleData")) {
        const auto value = CreateSerializedObject<BackendTitleData>(element.AsRecord());
        // If a base key occurs twice in the list, the later entry replaces the earlier.
        titleData[value.BaseKey()] = value;
    }
    for (const auto& [key, data] : cache.RecordAt("playerReadOnlyData")) {
        backendPlayerReadOnlyData[key] = ReadUserData(data.AsRecord());
    }
    // Kept last: a version stored alongside incomplete records would make the backend's matching
    // data look already known.
    if (cache.Contains("lastReadOnlyDataVersion")) readOnlyDataVersion = cache.Get<uint32_t>("lastReadOnlyDataVersion");
}
