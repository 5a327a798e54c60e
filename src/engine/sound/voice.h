#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/sound/vorbis_stream.h"

/// One playing of a clip, as it is heard. The game's thread steers it; the sound device's thread mixes it.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    Voice(std::shared_ptr<const std::string> encoded, int firstSample);

    void Set(const Settings& settings);
    void Stop() { stopped = true; }

    /// Adds its next stretch to the output. False once it is over.
    bool MixInto(std::span<StereoSample> output);

private:
    bool Step();

    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    // Only the mixing thread touches the rest. It also opens the stream, which takes too long for a frame.
    std::shared_ptr<const std::string> encoded;
    int firstSample;
    std::optional<VorbisStream> stream;
    StereoSample previous;
    StereoSample next;
    /// How far the playback has got from `previous` to `next`. It starts so that both are fetched first.
    float between = 2;
    float heardGain = 0;
};

/// Adds up the voices. Both of its functions may be called from different threads.
class VoiceMix {
public:
    void Add(std::shared_ptr<Voice> voice);
    void Render(std::span<StereoSample> output);

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> arrivals;
    std::vector<std::shared_ptr<Voice>> voices;
};
