#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

class AudioSource;
class VoiceMix;

/// Moves the playing sources on once a frame and, if there is anything to hear them through, gives each a voice.
/// There is one to an engine.
class SoundSystem : public Tracked {
public:
    SoundSystem();
    static SoundSystem& Get();

    /// Until there is a mix, the game is silent.
    void PlayThrough(std::shared_ptr<VoiceMix> newMix) { mix = std::move(newMix); }

    void Add(AudioSource& source);

    /// The global pause: every source holds its place, and counts as playing still.
    bool IsPaused() const { return paused; }
    void SetPaused(bool pause) { paused = pause; }

private:
    void Advance();
    void MakeHeard(AudioSource& source);

    std::shared_ptr<VoiceMix> mix;
    std::vector<Ref<AudioSource>> sources;
    bool paused = false;
};
