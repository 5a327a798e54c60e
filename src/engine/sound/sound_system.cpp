/*
 * In each Sound phase, drops the sources that are gone or stopped, makes the rest heard if there
 * is a mix, and moves them on unless paused.
 */
#include "engine/sound/sound_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/voice.h"

SoundSystem::SoundSystem() {
    Engine::On(Phase::Sound).Add(this, &SoundSystem::Advance);
}

SoundSystem& SoundSystem::Get() {
    return Engine::Local<SoundSystem>();
}

void SoundSystem::Add(AudioSource& source) {
    // A source that resumes may still be listed, and a second entry would advance it twice a
    // frame.
    if (std::ranges::find(sources, Ref<AudioSource>(source)) == sources.end()) sources.emplace_back(source);
}

void SoundSystem::Advance() {
    std::erase_if(sources, [](const auto& source) { return !source || source->state == AudioSource::State::Stopped; });
    for (const auto& source : sources) {
        // Comes before the advance, so that even a clip shorter than a frame gets its voice.
        if (mix) MakeHeard(*source);
        if (!paused) source->Advance(Time::UnscaledDeltaTime());
    }
}

void SoundSystem::MakeHeard(AudioSource& source) {
    if (source.voice) return source.UpdateVoice();
    source.voice = std::make_shared<Voice>(source.clip->Encoded(), source.TimeSamples());
    source.UpdateVoice();
    mix->Add(source.voice);
}
