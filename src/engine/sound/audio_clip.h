#pragma once

#include <memory>
#include <string>

/// A piece of sound. Its length is known from the manifest, so its file is read only if it is really heard.
class AudioClip {
public:
    /// The packer makes every clip at this rate.
    static constexpr int FREQUENCY = 44100;

    AudioClip(std::string name, int sampleCount, std::string file);

    const std::string& Name() const { return name; }
    int Frequency() const { return FREQUENCY; }
    int SampleCount() const { return sampleCount; }
    float Length() const { return static_cast<float>(sampleCount) / FREQUENCY; }

    /// The Vorbis file's bytes; empty, with an error logged, if they cannot be read.
    std::shared_ptr<const std::string> Encoded() const;

private:
    std::string name;
    int sampleCount;
    std::string file;
    mutable std::shared_ptr<const std::string> encoded;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
