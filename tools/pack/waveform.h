#pragma once

#include <string>
#include <vector>

/// Sound while it is being made, at the rate of all clips. The samples of its channels take turns.
struct Waveform {
    /// The number of samples of each channel that last so long.
    static size_t SamplesIn(double seconds);

    size_t Length() const { return samples.size() / channels; }

    /// Scales it so that its loudest sample is at `peak`. Throws `AssetError` for silence.
    void Normalise(float peak);
    /// Cuts off what is too faint to hear at either end, and leaves no click.
    void Trim();
    /// Cuts it to the length of its loop and adds the rest to the start, where it will be heard ringing on.
    void FoldTail(size_t loopLength);

    /// Signed 16-bit, low byte first.
    std::string ToPcm() const;

    size_t channels = 1;
    std::vector<float> samples;
};
