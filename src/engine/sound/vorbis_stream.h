#pragma once

#include <array>
#include <memory>
#include <string>

/// One moment of sound, from -1 to 1 on each side.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Decodes a Vorbis file in memory, a little at a time. A damaged file simply ends.
class VorbisStream {
public:
    explicit VorbisStream(std::shared_ptr<const std::string> bytes);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    /// False at the end.
    bool Next(StereoSample& sample);
    void Seek(int sample);

private:
    struct Decoder;

    bool Refill();

    std::unique_ptr<Decoder> decoder;
    std::array<StereoSample, 512> buffer;
    size_t filled = 0;
    size_t taken = 0;
};
