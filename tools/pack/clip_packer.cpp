/*
 * Makes a Vorbis clip from each source below the audio folder, one job to a file. A tune goes
 * through abc2midi and fluidsynth, a recipe through the synthesiser; from there both share the
 * levelling and the encoding by oggenc. The programs hand over their work as files in the job's
 * scratch folder. The result is cached together with its length, so that the manifest can be
 * filled without making the clip again.
 */
#include "pack/clip_packer.h"

#include <glib.h>

#include <cstring>

#include "engine/assets/asset_error.h"
#include "engine/assets/packed_paths.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/sound/audio_clip.h"
#include "pack/bundle_set.h"
#include "pack/midi_length.h"
#include "pack/synthesiser.h"

namespace {

/// Change it with the way that clips are made, to leave the cached ones behind.
constexpr const char* RECIPE_VERSION = "clip 1";
// The font is not part of the cache key, so another one needs a new recipe version as well.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// Leaves room for the overshoot of the encoding.
constexpr float PEAK = 0.9f;

// Raw sound has no header, so fluidsynth and oggenc must both be told this same rate.
const std::string FREQUENCY = std::to_string(AudioClip::FREQUENCY);

/// Runs a program in a folder and gives what it printed. Throws if it fails.
std::string Run(const Path& folder, std::vector<std::string> command) {
    // The program wants a list of writable strings that ends in a null pointer. They point into
    // the command, which is this function's own copy and outlives the call.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    char* out = nullptr;
    char* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &errors,
                      &status, nullptr)) {
        throw AssetError("cannot run " + command[0]);
    }
    // Both buffers are copied and freed before the status is looked at, so a failure does not leak
    // them.
    const std::string printed = std::string(out) + errors;
    g_free(out);
    g_free(errors);
    if (status != 0) throw AssetError(command[0] + " failed: " + printed);
    return printed;
}

// The first line with the directive counts; a tune without one keeps the full gain of 1.
float GainOfTune(const std::string& abc) {
    constexpr std::string_view DIRECTIVE = "%%gain";
    for (const std::string& line : Split(abc, "\r\n")) {
        if (!line.starts_with(DIRECTIVE)) continue;
        const auto gain = ParseNumber<float>(line.substr(DIRECTIVE.size()));
        if (!gain) throw AssetError("the gain is not a number");
        return *gain;
    }
    return 1;
}

Waveform PlayTune(const std::string& abc, bool loops, const Path& scratch) {
    WriteFile(scratch / "tune.abc", abc);
    // The printed lines are searched even when the program reports success. A complaint about a
    // bar's time units matters only in a loop, whose length has to be exact.
    for (const std::string& line : Split(Run(scratch, {"abc2midi", "tune.abc", "-o", "tune.mid"}), "\n")) {
        const bool barIsWrong = line.find("time units") != line.npos;
        if (line.starts_with("Error") || (loops && barIsWrong)) throw AssetError(line);
    }
    // The length comes from the notes, as the rendered sound can ring on after them.
    const double seconds = MidiLength(ReadFile(scratch / "tune.mid"));
    Run(scratch,
        {"fluidsynth", "-niq", "-r", FREQUENCY, "-T", "raw", "-O", "float", "-F", "tune.raw", SOUND_FONT, "tune.mid"});

    const std::string bytes = ReadFile(scratch / "tune.raw");
    // Four bytes make a sample and two samples a stereo pair, so 80,000 bytes hold 10,000 pairs.
    // An incomplete sample at the end is dropped.
    Waveform sound{.channels = 2, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    if (loops) sound.FoldTail(Waveform::SamplesIn(seconds));
    return sound;
}

std::string MakeClip(const std::string& source, bool isTune, bool loops, const Path& scratch) {
    const KeyedRecord recipe = isTune ? KeyedRecord() : Json::ParseRecord(source);
    Waveform sound = isTune ? PlayTune(source, loops, scratch) : Synthesise(recipe);
    // A loop keeps its silence, since trimming it would change the length that it repeats at.
    if (!loops) sound.Trim();
    // A gain of 0.5 sets the peak to 0.45, and one above 1 still gives 0.9.
    sound.Normalise(PEAK * Clamp01(isTune ? GainOfTune(source) : recipe.Get("gain", 1.0f)));

    WriteFile(scratch / "clip.raw", sound.ToPcm());
    // The fixed serial number replaces a random one, so that equal input gives equal bytes.
    Run(scratch, {"oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", "--raw-rate=" + FREQUENCY,
                  "--raw-chan=" + std::to_string(sound.channels), "--output=clip.ogg", "clip.raw"});
    return std::to_string(sound.Length()) + "\n" + ReadFile(scratch / "clip.ogg");
}

void PackClip(Workshop& workshop, BundleSet& bundles, const Path& file) {
    const bool isTune = file.extension() == ".abc";
    if (!isTune && !file.string().ends_with(".synth.json"))
        throw AssetError("expected <path>.abc or <path>.synth.json");
    // For example, audio/music/Forest.abc becomes music/Forest. The stem is taken twice to drop
    // both suffixes of a recipe.
    const std::string path = file.lexically_relative("audio").parent_path() / file.stem().stem();
    const bool loops = path.starts_with("music/");

    // The cache holds the number of samples on a line of its own, and then the file.
    const std::string source = workshop.ReadSource(file);
    // The file's path belongs in the key because it decides whether the clip loops and how its
    // source is read.
    const std::string made = workshop.Cached(RECIPE_VERSION + file.string() + source, [&](const Path& scratch) {
        return MakeClip(source, isTune, loops, scratch);
    });
    // Only the first line break separates the two, as the encoded bytes may hold others.
    const size_t lineEnd = made.find('\n');
    bundles.AddClip(path, ParseNumber<int>(made.substr(0, lineEnd)).value_or(0));
    workshop.Put(PackedPaths::Clip(path), made.substr(lineEnd + 1));
}

} // namespace

void PackClips(Workshop& workshop, BundleSet& bundles) {
    for (const Path& file : workshop.FilesBelow("audio")) {
        // Each job has its own copy of the path, but refers to the workshop and the bundles, which
        // must outlive it.
        workshop.Queue(file, [&workshop, &bundles, file] { PackClip(workshop, bundles, file); });
    }
}
