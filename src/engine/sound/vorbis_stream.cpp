/*
 * Lets vorbisfile read a string in memory as if it were a file, and hands out the decoded sound
 * sample by sample. Decoder holds the bytes, the read position and the library's state, and its
 * static functions are the library's callbacks. Next takes from a buffer that Refill fills
 * whenever it is used up. If the file cannot be opened, the decoder is null and the stream is
 * simply at its end.
 */
#include "engine/sound/vorbis_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>

struct VorbisStream::Decoder {
    std::shared_ptr<const std::string> bytes;
    size_t position = 0;
    OggVorbis_File file{};

    static size_t Read(void* destination, size_t size, size_t count, void* self) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const size_t copied = decoder.bytes->copy(static_cast<char*>(destination), size * count, decoder.position);
        decoder.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int from) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const ogg_int64_t size = std::ssize(*decoder.bytes);
        // From the current position 100, an offset of -20 leads to 80. The end itself is a valid
        // target.
        const ogg_int64_t target = offset + (from == SEEK_SET ? 0 : from == SEEK_END ? size : Tell(self));
        if (target < 0 || target > size) return -1;
        decoder.position = static_cast<size_t>(target);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Decoder*>(self)->position); }
};

VorbisStream::VorbisStream(std::shared_ptr<const std::string> bytes)
    : decoder(std::make_unique<Decoder>(std::move(bytes))) {
    // There is no close callback, as the shared pointer owns the bytes.
    const ov_callbacks callbacks{Decoder::Read, Decoder::Seek, nullptr, Decoder::Tell};
    if (ov_open_callbacks(decoder.get(), &decoder->file, nullptr, 0, callbacks) != 0) decoder = nullptr;
}

VorbisStream::~VorbisStream() {
    if (decoder) ov_clear(&decoder->file);
}

bool VorbisStream::Next(StereoSample& sample) {
    if (taken == filled && !Refill()) return false;
    sample = buffer[taken++];
    return true;
}

void VorbisStream::Seek(int sample) {
    if (decoder) ov_pcm_seek(&decoder->file, sample);
    // Drops what was decoded before the jump, or Next would still return up to 512 old samples.
    taken = filled = 0;
}

bool VorbisStream::Refill() {
    if (!decoder) return false;
    float** channels = nullptr;
    const long count = ov_read_float(&decoder->file, &channels, static_cast<int>(buffer.size()), nullptr);
    // 0 means the end and a negative count an error; both end the stream.
    if (count <= 0) return false;
    // A mono file is heard on both sides.
    const float* right = channels[ov_info(&decoder->file, -1)->channels > 1 ? 1 : 0];
    taken = 0;
    filled = static_cast<size_t>(count);
    for (size_t i = 0; i < filled; ++i) buffer[i] = {channels[0][i], right[i]};
    return true;
}
