/*
 * Keeps a source's state and its position in samples, and passes its settings on to its voice.
 * Play only registers the source; the sound system's frame step then moves it on through Advance
 * and, if there is a mix, makes the voice that UpdateVoice needs.
 */
#include "engine/sound/audio_source.h"

#include "engine/core/numbers.h"
#include "engine/sound/sound_system.h"
#include "engine/sound/voice.h"

namespace {

constexpr float HIGHEST_PITCH = 4;

} // namespace

void AudioSource::SetClip(AudioClipPtr newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
}

void AudioSource::SetPitch(float newPitch) {
    pitch = Clamp01(newPitch / HIGHEST_PITCH) * HIGHEST_PITCH;
}

void AudioSource::Play() {
    if (!clip || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    // A paused source keeps its position and voice. One that is already playing starts over from
    // 0.
    if (state != State::Paused) Stop();
    state = State::Playing;
    SoundSystem::Get().Add(*this);
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
    if (voice) std::exchange(voice, nullptr)->Stop();
}

void AudioSource::Advance(float seconds) {
    if (state != State::Playing) return;
    // At pitch 2, half a second moves a 44100 Hz clip on by 44100 samples.
    position += static_cast<double>(seconds) * pitch * clip->Frequency();
    if (position < clip->SampleCount()) return;
    if (loop) {
        // Keeps the overshoot, so that loops stay in time: 1050 in a clip of 1000 samples becomes
        // 50.
        position = std::fmod(position, clip->SampleCount());
    } else {
        // The sound card lags a little behind, so its voice is left to ring out.
        voice = nullptr;
        Stop();
    }
}

void AudioSource::UpdateVoice() const {
    const float gain = mute ? 0 : volume * (output ? output->Gain() : 1);
    voice->Set({.gain = gain,
                .pitch = pitch,
                .loop = loop,
                .paused = state == State::Paused || SoundSystem::Get().IsPaused()});
}
