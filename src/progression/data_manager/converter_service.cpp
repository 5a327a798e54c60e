/*
 * Manages converters from two sources: those defined in content and those the player owns. Both
 * are set up with the player data and the time manager, but their signals go to different places:
 * content converters trigger a save on conversion, while the player's converters relay their
 * signals to the market timer events. The time manager must be registered before any converter is
 * set up.
 */
#include "progression/data_manager.h"

#include "engine/core/engine.h"
#include "progression/clock/time_manager.h"
#include "progression/converters/converter.h"
#include "progression/loading/game_content.h"
#include "progression/player/player_data.h"

using namespace Corvane;

bool DataManager::HasConverter(const std::string& converterID) const {
    return GetConverter(converterID) != nullptr;
}

// The player's converter hides a content converter with the same id. Null means that neither
// source has it.
std::shared_ptr<Converter> DataManager::GetConverter(const std::string& converterID) const {
    if (auto converter = playerData->GetConverter(converterID)) return converter;
    return ValueOr(content->converterData, converterID);
}

// The old converter is looked up in playerData alone, so a content converter with the same id
// stays untouched. Removing it first disconnects it before the new one takes over the id.
void DataManager::AddConverter(const std::shared_ptr<Converter>& converter) {
    if (auto replaced = playerData->GetConverter(converter->ID())) RemoveConverter(std::move(replaced));
    playerData->AddConverter(converter);
    SetUpPlayerConverter(*converter);
    Save();
}

// The pointer is taken by value so that the converter stays alive after playerData drops its own
// reference.
void DataManager::RemoveConverter(std::shared_ptr<Converter> converter) {
    converter->CleanUp();
    playerData->RemoveConverter(*converter);
    // The caller may be a handler of one of the converter's own signals, so it must outlive this frame.
    Engine::Post({this, [converter] {}});
    Save();
}

void DataManager::InitializeConverter() {
    for (const auto& [id, converter] : content->converterData) {
        converter->Setup(*playerData, *ServiceLocator::Get<TimeManager>());
        // A speed-up only moves a time stamp, which asks for no save by itself.
        converter->OnConvertEvent.Add(this, &DataManager::Save);
    }
    for (const auto& [id, converter] : playerData->Converters()) SetUpPlayerConverter(*converter);
}

// Shared by startup and AddConverter, so a converter gained during play is wired exactly like one
// that was loaded.
void DataManager::SetUpPlayerConverter(Converter& converter) {
    converter.Setup(*playerData, *ServiceLocator::Get<TimeManager>());
    converter.OnCanConvertEvent.Add(this, &DataManager::HandleMarketTimerConversionCheck);
    converter.OnConvertEvent.Add(this, &DataManager::HandleMarkterTimerConverted);
}

void DataManager::CleanUpConverters() {
    for (const auto& [id, converter] : content->converterData) converter->CleanUp();
    for (const auto& [id, converter] : playerData->Converters()) converter->CleanUp();
}

void DataManager::HandleMarketTimerConversionCheck(bool isConversionPossible) {
    OnMarketTimersCanConvertEvent(isConversionPossible);
}

void DataManager::HandleMarkterTimerConverted(const std::shared_ptr<Converter>& converter) {
    OnMarketTimersConvertedEvent(converter);
}
