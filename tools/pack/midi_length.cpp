#include "pack/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/assets/asset_error.h"

namespace {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    std::string_view Take(size_t count) {
        if (count > bytes.size()) throw AssetError("the MIDI file is cut short");
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t byteCount) {
        uint32_t number = 0;
        for (const unsigned char byte : Take(byteCount)) number = number << 8 | byte;
        return number;
    }

    /// Seven bits to the byte, for as long as the eighth is set.
    uint32_t VariableNumber() {
        uint32_t number = 0;
        for (uint32_t byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        }
        return number;
    }

    ByteReader Chunk() {
        Take(4);
        return ByteReader(Take(Number(4)));
    }

private:
    std::string_view bytes;
};

/// Microseconds to the quarter note, from each tick on.
using Tempos = std::map<uint32_t, uint32_t>;

/// Gives the tick of the track's end.
uint32_t ReadTrack(ByteReader track, Tempos& tempos) {
    constexpr uint32_t META = 0xff;
    constexpr uint32_t SYSTEM = 0xf0;
    constexpr uint32_t SET_TEMPO = 0x51;
    uint32_t tick = 0;
    uint32_t status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const uint32_t first = track.Number(1);
        if (first >= SYSTEM) {
            const bool setsTempo = first == META && track.Number(1) == SET_TEMPO;
            ByteReader content(track.Take(track.VariableNumber()));
            if (setsTempo) tempos[tick] = content.Number(3);
        } else {
            // A message may leave out its status if that is the last one's. Program and pressure take one byte.
            const bool hasStatus = first & 0x80;
            if (hasStatus) status = first;
            track.Take(((status & 0xe0) == 0xc0 ? 0 : 1) + (hasStatus ? 1 : 0));
        }
    }
    return tick;
}

} // namespace

double MidiLength(std::string_view file) {
    ByteReader reader(file);
    ByteReader header = reader.Chunk();
    header.Take(4);
    const double ticksPerQuarter = header.Number(2);

    Tempos tempos{{0, 500'000}};
    uint32_t lastTick = 0;
    while (!reader.AtEnd()) lastTick = std::max(lastTick, ReadTrack(reader.Chunk(), tempos));

    // Tracks end a few ticks after the music does, so round to an eighth note.
    double end = std::round(lastTick / ticksPerQuarter * 2) / 2;
    double microseconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const double start = std::min(end, tempo->first / ticksPerQuarter);
        microseconds += (end - start) * tempo->second;
        end = start;
    }
    return microseconds / 1e6;
}
