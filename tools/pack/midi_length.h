#pragma once

#include <string_view>

/// The seconds from the start of a standard MIDI file to the end of its last beat, closing rests included.
/// Throws `AssetError` for a damaged file.
double MidiLength(std::string_view file);
