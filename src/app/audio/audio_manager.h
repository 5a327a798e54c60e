#pragma once

#include <string>

#include "framework/audio/sound_player.h"
#include "framework/core/service_locator.h"

/// The sound service: one player for music and one for effects, muted as the player's record says.
class AudioManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"AudioManager"};

    AudioManager(Ref<Corvane::SoundPlayer> musicPlayer, Ref<Corvane::SoundPlayer> sfxPlayer);

    /// Needs the data manager to have read the save.
    void Initialize();

    Ref<Corvane::SoundPlayer> MusicPlayer() const { return musicPlayer; }
    Ref<Corvane::SoundPlayer> SFXPlayer() const { return sfxPlayer; }

    /// Setting either one also saves it.
    bool MusicMuted() const;
    void SetMusicMuted(bool muted);
    bool SFXMuted() const;
    void SetSFXMuted(bool muted);

private:
    Ref<Corvane::SoundPlayer> musicPlayer;
    Ref<Corvane::SoundPlayer> sfxPlayer;
};

/// Plays an effect once. Safe to call from anywhere: without a running sound service it does nothing.
void PlaySFX(const std::string& uri, float volume = 1, float speed = 1);
void StopSFX(const std::string& uri);
