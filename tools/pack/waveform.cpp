/*
 * Finishes raw samples for packing: trims them, folds loops, sets the loudness and turns them into
 * bytes. Positions are counted per channel and multiplied by `channels` to index `samples`, which
 * keeps the channels in step.
 */
#include "pack/waveform.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_error.h"
#include "engine/core/numbers.h"
#include "engine/sound/audio_clip.h"

namespace {

// Throwing for near silence, or no samples at all, also spares `Normalise` a division by 0.
float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < 1e-5f) throw AssetError("it is silent");
    return peak;
}

} // namespace

size_t Waveform::SamplesIn(double seconds) {
    return RoundTo<size_t>(seconds * AudioClip::FREQUENCY);
}

void Waveform::Normalise(float peak) {
    const float factor = peak / PeakOf(samples);
    for (float& sample : samples) sample *= factor;
}

void Waveform::Trim() {
    const auto isHeard = [faintest = PeakOf(samples) / 500](float sample) { return std::abs(sample) > faintest; };
    // Rounds down to whole turns of the channels: in stereo, sounds at indices 5 to 8 give 2 and
    // 4, which keeps indices 4 to 9.
    const size_t first = (std::ranges::find_if(samples, isHeard) - samples.begin()) / channels;
    const size_t last = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isHeard) - 1) / channels;
    samples = {samples.begin() + first * channels, samples.begin() + (last + 1) * channels};

    const size_t fadeLength = std::min(samples.size(), SamplesIn(0.005) * channels);
    // Counts back from the end, so the very last sample becomes 0.
    for (size_t i = 0; i < fadeLength; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fadeLength;
}

void Waveform::FoldTail(size_t loopLength) {
    const size_t size = loopLength * channels;
    if (size == 0) throw AssetError("it is empty");
    // A tail longer than the loop wraps round repeatedly. The sums may exceed a peak set earlier.
    for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

std::string Waveform::ToPcm() const {
    std::string bytes;
    bytes.reserve(2 * samples.size());
    for (const float sample : samples) {
        // 1 becomes 32767, stored as the bytes ff 7f.
        const auto value = RoundTo<int16_t>(sample * std::numeric_limits<int16_t>::max());
        bytes.push_back(static_cast<char>(value & 0xff));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    return bytes;
}
