/*
 * Mixes the playing voices into the sound device's buffer. The game's thread only sets a voice's
 * atomic fields and puts new voices into the arrivals; Render takes those in, lets each voice add
 * its stretch and drops the ones that are over. MixInto walks through the decoded samples at the
 * voice's pitch, fetching them one by one through Step.
 */
#include "engine/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/numbers.h"

namespace {

/// Leaves ordinary levels alone, and rounds off the peaks of many sounds at once instead of cutting them.
float Limit(float sample) {
    constexpr float KNEE = 0.8f;
    const float excess = std::abs(sample) - KNEE;
    // An input of 1 is 0.2 over the knee and gives 0.8 + 0.2 * tanh(1), about 0.95. Louder input
    // only approaches 1.
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

} // namespace

Voice::Voice(std::shared_ptr<const std::string> encoded, int firstSample)
    : encoded(std::move(encoded)), firstSample(firstSample) {}

void Voice::Set(const Settings& settings) {
    gain = settings.gain;
    pitch = settings.pitch;
    loop = settings.loop;
    paused = settings.paused;
}

bool Voice::MixInto(std::span<StereoSample> output) {
    const bool ending = stopped;
    const bool halted = ending || paused;
    const float wantedGain = halted ? 0 : gain.load();
    // A voice that was heard gets one more stretch to fade out. After that a paused one stays in
    // the mix, and a stopped one is dropped.
    if (halted && heardGain == 0) return !ending;
    if (!stream) {
        stream.emplace(encoded);
        if (firstSample > 0) stream->Seek(firstSample);
        heardGain = wantedGain;
    }

    // The gain glides over the stretch, as a jump would click.
    const float startGain = std::exchange(heardGain, wantedGain);
    const float speed = pitch;
    for (size_t i = 0; i < output.size(); ++i, between += speed) {
        // The initial 2 makes two steps, which fill both samples. Later, at speed 1.5, 0 becomes
        // 1.5, and one step leaves 0.5.
        for (; between >= 1; --between) {
            if (!Step()) return false;
        }
        const float factor = Lerp(startGain, wantedGain, static_cast<float>(i) / static_cast<float>(output.size()));
        output[i].left += Lerp(previous.left, next.left, between) * factor;
        output[i].right += Lerp(previous.right, next.right, between) * factor;
    }
    return !ending;
}

bool Voice::Step() {
    previous = next;
    if (stream->Next(next)) return true;
    if (!loop) return false;
    stream->Seek(0);
    // If even the start yields nothing, the voice ends instead of seeking again and again.
    return stream->Next(next);
}

void VoiceMix::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex);
    arrivals.push_back(std::move(voice));
}

void VoiceMix::Render(std::span<StereoSample> output) {
    {
        // The lock covers only the handover, so Add does not wait for the decoding.
        const std::scoped_lock lock(mutex);
        std::ranges::move(arrivals, std::back_inserter(voices));
        arrivals.clear();
    }
    std::ranges::fill(output, StereoSample{});
    std::erase_if(voices, [&](const auto& voice) { return !voice->MixInto(output); });
    for (StereoSample& sample : output) sample = {Limit(sample.left), Limit(sample.right)};
}
