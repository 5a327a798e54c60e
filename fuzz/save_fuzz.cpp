// A save of any content is read the way the game reads it, or refused with an exception that the game takes for a
// damaged file; and whatever was read, written again, reads back.
#include <stdexcept>

#include "engine/json/json_value.h"
#include "fuzz_engine.h"
#include "progression/player/player_data.h"
#include "progression/save/save_migrations.h"

namespace {

std::unique_ptr<PlayerData> ReadEnvelope(const KeyedRecord& envelope) {
    (void)envelope.Get<int64_t>("saveTime");
    const SaveVersion version = SaveVersion::Parse(envelope.Get<std::string>("saveVersion", "0.0"));
    const JsonValue* saved = envelope.Find("playerData");
    if (!saved || !saved->IsRecord()) throw JsonError("it holds no player");
    KeyedRecord record = saved->AsRecord();
    SaveMigrations::UpdateSaveFileData(version, record);
    auto player = std::make_unique<PlayerData>();
    player->Deserialize(record);
    player->DeserializeMetricsAndTasks(envelope);
    SaveMigrations::DoDataUpdate(version, *player);
    return player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::Get();
    std::unique_ptr<PlayerData> player;
    try {
        player = ReadEnvelope(Json::ParseRecord(TextOf(data, size)));
    } catch (const std::exception&) {
        return 0;
    }
    const KeyedRecord again{{"saveVersion", "2.0.0"}, {"saveTime", 0}, {"playerData", player->Serialize()}};
    ReadEnvelope(Json::ParseRecord(Json::Write(again)));
    return 0;
}
