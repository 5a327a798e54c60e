/*
 * Reads and changes the player's own choices, such as looks, sound and language. Most values live
 * in playerData, and each setter changes its value before it calls Save.
 */
#include "progression/data_manager.h"

#include "app/language/language_manager.h"
#include "progression/loading/game_content.h"
#include "progression/player/player_data.h"

using namespace Corvane;

const std::string& DataManager::CurrentChefHead() {
    // The stored ID may name a head that the content does not have. The default then replaces it
    // in the player's record too, so this getter can write and cannot be const.
    if (!content->heads.contains(playerData->currentChefHead)) SetCurrentChefHead(DefaultHeadID());
    // The reference points into playerData, which a load replaces, so copy the string to keep it
    // longer.
    return playerData->currentChefHead;
}

const std::string& DataManager::CurrentChefBody() {
    if (!content->bodies.contains(playerData->currentChefBody)) SetCurrentChefBody(DefaultBodyID());
    return playerData->currentChefBody;
}

void DataManager::SetCurrentChefHead(const std::string& headID) {
    playerData->currentChefHead = headID;
    Save();
}

void DataManager::SetCurrentChefBody(const std::string& bodyID) {
    playerData->currentChefBody = bodyID;
    Save();
}

bool DataManager::SFXMuted() const {
    return playerData->sfxMuted;
}

void DataManager::SetSFXMuted(bool muted) {
    playerData->sfxMuted = muted;
    Save();
}

bool DataManager::MusicMuted() const {
    return playerData->musicMuted;
}

void DataManager::SetMusicMuted(bool muted) {
    playerData->musicMuted = muted;
    Save();
}

int64_t DataManager::LastRatingPromptTime() const {
    return playerData->lastRatingPromptTime;
}

void DataManager::SetLastRatingPromptTime(int64_t time) {
    playerData->lastRatingPromptTime = time;
    Save();
}

void DataManager::SetLanguage(const std::shared_ptr<LanguageData>& language) {
    // The language manager holds the choice, so no field of playerData is set here.
    ServiceLocator::Get<LanguageManager>()->SetLanguage(language);
    Save();
}
