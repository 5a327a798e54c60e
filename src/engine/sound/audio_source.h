#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_mixer.h"

class Voice;

/// Plays one clip at a time. Its position and its end follow the engine's unscaled time, never the sound card, so
/// the game runs the same with or without one. Switching it off stops it.
class AudioSource : public Component {
public:
    const AudioClipPtr& GetClip() const { return clip; }
    /// Stops what was playing.
    void SetClip(AudioClipPtr newClip);
    const std::shared_ptr<AudioMixer>& GetOutput() const { return output; }
    void SetOutput(std::shared_ptr<AudioMixer> mixer) { output = std::move(mixer); }

    /// A factor on the samples, from 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    /// The speed of playback.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool IsLooping() const { return loop; }
    void SetLoop(bool shouldLoop) { loop = shouldLoop; }
    /// A muted source plays on, silently.
    bool IsMuted() const { return mute; }
    void SetMute(bool shouldMute) { mute = shouldMute; }

    /// Goes on after a pause; otherwise starts from the beginning. Does nothing without a clip or while switched off.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }
    /// The position in the clip: 0 once it has ended or was stopped.
    int TimeSamples() const { return static_cast<int>(position); }

    void DisableStep() override { Stop(); }

private:
    friend class SoundSystem;
    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);
    void UpdateVoice() const;

    AudioClipPtr clip;
    std::shared_ptr<AudioMixer> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    State state = State::Stopped;
    double position = 0;
    /// What is heard of it; none without a sound device.
    std::shared_ptr<Voice> voice;
};
