/*
 * Connects the music and effects players to the saved mute settings, and offers effects to the
 * rest of the game through two free functions. The mute flags are not stored here: the getters ask
 * the DataManager, and the setters write to it and then to the player.
 */
#include "app/audio/audio_manager.h"

#include "app/streaming/resource_manager.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// Gives null while no AudioManager is registered, which is why Has comes before Get.
Ref<SoundPlayer> RunningSFXPlayer() {
    const Ref<AudioManager> audio = ServiceLocator::Has<AudioManager>() ? ServiceLocator::Get<AudioManager>() : nullptr;
    return audio ? audio->SFXPlayer() : nullptr;
}

} // namespace

AudioManager::AudioManager(Ref<SoundPlayer> musicPlayer, Ref<SoundPlayer> sfxPlayer)
    : musicPlayer(std::move(musicPlayer)), sfxPlayer(std::move(sfxPlayer)) {}

void AudioManager::Initialize() {
    // Looks the ResourceManager up at each request, so no reference to it is held.
    const auto findClip = [](const std::string& uri) {
        return ServiceLocator::Get<ResourceManager>()->GetAudioClip(uri);
    };
    musicPlayer->Initialize(findClip);
    musicPlayer->SetMute(MusicMuted());
    sfxPlayer->Initialize(findClip);
    sfxPlayer->SetMute(SFXMuted());
}

bool AudioManager::MusicMuted() const {
    return ServiceLocator::Get<DataManager>()->MusicMuted();
}

void AudioManager::SetMusicMuted(bool muted) {
    ServiceLocator::Get<DataManager>()->SetMusicMuted(muted);
    // The saved flag alone would not silence a player that is already set up.
    musicPlayer->SetMute(muted);
}

bool AudioManager::SFXMuted() const {
    return ServiceLocator::Get<DataManager>()->SFXMuted();
}

void AudioManager::SetSFXMuted(bool muted) {
    ServiceLocator::Get<DataManager>()->SetSFXMuted(muted);
    sfxPlayer->SetMute(muted);
}

void PlaySFX(const std::string& uri, float volume, float speed) {
    if (const auto player = RunningSFXPlayer()) player->Play(uri, false, 0, volume, speed);
}

void StopSFX(const std::string& uri) {
    if (const auto player = RunningSFXPlayer()) player->Stop(uri);
}
