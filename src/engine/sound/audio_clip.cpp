/*
 * Reads a clip's file at the first request and keeps the bytes; a failed read is kept too, so it
 * is neither retried nor logged again.
 */
#include "engine/sound/audio_clip.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

AudioClip::AudioClip(std::string name, int sampleCount, std::string file)
    : name(std::move(name)), sampleCount(sampleCount), file(std::move(file)) {}

std::shared_ptr<const std::string> AudioClip::Encoded() const {
    if (encoded) return encoded;
    encoded = std::make_shared<std::string>(Files::Read(file).value_or(""));
    if (encoded->empty()) Log::Error("Cannot read the sound {0}.", file);
    return encoded;
}
