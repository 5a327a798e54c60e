/*
 * Turns a recipe into samples by mixing notes into one buffer. `Synthesise` makes a `SynthVoice`
 * of each entry in `voices`, `AddTo` repeats its note, and `AddNote` runs an `Oscillator` through
 * two `LowPass` filters, the second of which serves as a high pass. The echo comes last, as it
 * repeats the finished mix. One `RandomGenerator` with a fixed seed passes through all the voices,
 * so the order of its draws is part of the result.
 */
#include "pack/synthesiser.h"

#include <numbers>

#include "engine/animation/keys.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/asset_fields.h"
#include "engine/core/random.h"
#include "engine/sound/audio_clip.h"

namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;
constexpr float SAMPLE_TIME = 1.0f / AudioClip::FREQUENCY;
constexpr float LONGEST_SECONDS = 60;
/// Every note fades in and out over at least this long, or it would click.
constexpr float EDGE_SECONDS = 0.001f;

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise, Crackle };

/// Two gentle stages, one after the other.
class LowPass {
public:
    // At 0 hertz the share is 0 and nothing gets through; far above the sample rate it reaches 1
    // and the sample passes unchanged. The defaults in `SynthVoice` use these two ends to switch a
    // filter off.
    float Pass(float sample, float hertz) {
        const float share = 1 - std::exp(-TAU * std::max(hertz, 0.0f) * SAMPLE_TIME);
        first += (sample - first) * share;
        second += (first - second) * share;
        return second;
    }

private:
    float first = 0;
    float second = 0;
};

class Oscillator {
public:
    Oscillator(Wave wave, RandomGenerator& chance) : wave(wave), chance(chance) {}

    float Next(float hertz, float age) {
        const float step = hertz * SAMPLE_TIME;
        // Summing the steps, rather than multiplying `hertz` by the age, keeps the wave free of
        // jumps while the pitch changes.
        turns += step;
        const auto phase = static_cast<float>(turns - std::floor(turns));
        switch (wave) {
            case Wave::Sine: return Partial(1);
            case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
            // A saw less the same saw half a turn later: at phase 0.25 that is -0.5 - 0.5 = -1, at
            // 0.75 it is 0.5 + 0.5 = 1.
            case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Bell: return Bell(age);
            case Wave::Noise: return chance.Range(-1.0f, 1.0f);
            case Wave::Crackle: return Crackle(step);
        }
        return 0;
    }

private:
    // Works from the whole `turns` and not from the phase, as a multiple such as 2.76 would jump
    // each time the phase wraps.
    float Partial(double multiple) const { return static_cast<float>(std::sin(TAU * turns * multiple)); }

    /// The overtones of a struck bar, which die away sooner the higher they are.
    float Bell(float age) const {
        return 0.6f * Partial(1) + 0.3f * Partial(2.76) * std::exp(-8 * age) +
               0.15f * Partial(5.4) * std::exp(-20 * age);
    }

    /// With its jump rounded over two samples, as a sharp one would add tones that are not in tune.
    static float Saw(float phase, float step) {
        // `since` is above 0 only within a step after the jump, `until` only within a step before
        // it. Both divide by `step`, which the floor of 1 hertz in `AddNote` keeps above 0.
        const float since = std::max(0.0f, 1 - phase / step);
        const float until = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + since * since - until * until;
    }

    // The step serves as the chance of a new click at each sample, so `hertz` is the mean number
    // of clicks a second. Between them the loudness falls by 2% a sample, to half in about 34
    // samples.
    float Crackle(float likelihood) {
        click = chance.Range(0.0f, 1.0f) < likelihood ? chance.Range(0.3f, 1.0f) : click * 0.98f;
        return click * chance.Range(-1.0f, 1.0f);
    }

    Wave wave;
    RandomGenerator& chance;
    double turns = 0;
    float click = 0;
};

/// One voice of a recipe, which plays the same note once or several times.
class SynthVoice {
public:
    explicit SynthVoice(const KeyedRecord& fields)
        : fields(fields),
          wave(fields.Get("wave", Wave::Sine)),
          length(fields.Get("length", 0.2f)),
          vibrato(ReadVector(fields, "vibrato")),
          pitch(ReadKeys("pitch", 440)),
          volume(ReadKeys("volume", 1)),
          lowpass(ReadKeys("lowpass", 100 * AudioClip::FREQUENCY)),
          highpass(ReadKeys("highpass", 0)) {
        RejectUnknownFields(fields, {"wave", "start", "length", "pitch", "volume", "lowpass", "highpass", "vibrato",
                                     "repeat", "every", "rise", "scatter"});
    }

    void AddTo(std::vector<float>& samples, RandomGenerator& chance) const {
        const float every = fields.Get("every", length);
        const float scatter = fields.Get<float>("scatter");
        for (int i = 0; i < fields.Get("repeat", 1); ++i) {
            const float start = fields.Get<float>("start") + every * (i + chance.Range(0.0f, scatter));
            // A `scatter` of 0.5 shifts the pitch by up to three semitones either way, and the
            // start by up to half of `every`. Twelve semitones double the pitch, so a `rise` of 4
            // gives the fourth repeat a factor of 2.
            const float semitones = fields.Get<float>("rise") * i + chance.Range(-6.0f, 6.0f) * scatter;
            AddNote(samples, start, std::exp2(semitones / 12), chance);
        }
    }

private:
    Keys ReadKeys(const std::string& field, int fallback) const {
        Keys keys = ReadingAt(field, [&] { return Keys::Read(fields.Get<JsonValue>(field, fallback)); });
        keys.SetLength(length);
        return keys;
    }

    void AddNote(std::vector<float>& samples, float start, float pitchFactor, RandomGenerator& chance) const {
        // Checked before the buffer grows, so a huge `start` or `repeat` fails here instead of
        // taking up memory.
        if (start + length > LONGEST_SECONDS) throw AssetError("it is over a minute long");
        const size_t first = Waveform::SamplesIn(start);
        const size_t count = Waveform::SamplesIn(length);
        samples.resize(std::max(samples.size(), first + count));

        Oscillator oscillator(wave, chance);
        LowPass treble;
        LowPass bass;
        for (size_t i = 0; i < count; ++i) {
            const float age = static_cast<float>(i) * SAMPLE_TIME;
            // `vibrato` holds a speed and a depth: (5, 0.02) sways 440 hertz between about 431 and
            // 449, five times a second.
            const float hertz = pitch.At(age).x * pitchFactor * (1 + vibrato.y * std::sin(TAU * vibrato.x * age));
            float sample = treble.Pass(oscillator.Next(std::max(hertz, 1.0f), age), lowpass.At(age).x);
            // What is left after taking away the low tones is the high pass.
            sample -= bass.Pass(sample, highpass.At(age).x);
            // Adds to what is there, so notes may overlap. The last factor is the fade at both
            // edges: 0.0005 seconds in, it is 0.5.
            samples[first + i] += sample * volume.At(age).x * Clamp01(std::min(age, length - age) / EDGE_SECONDS);
        }
    }

    // Only a reference, so the record must outlive the voice.
    const KeyedRecord& fields;
    Wave wave;
    // Must stay above the keys: members are set up in the order of their declaration, and
    // `ReadKeys` uses `fields` and `length`.
    float length;
    Vec2 vibrato;
    Keys pitch;
    Keys volume;
    Keys lowpass;
    Keys highpass;
};

// Lengthens the samples to let the echo ring out. A share below 1 makes each repeat fainter and
// its logarithm negative, which the count of repeats needs.
void AddEcho(std::vector<float>& samples, float seconds, float share) {
    if (seconds <= 0 || seconds > 1 || share <= 0 || share > 0.9f) {
        throw AssetError("an echo takes up to a second, and a share of up to 0.9");
    }
    const size_t delay = Waveform::SamplesIn(seconds);
    // Counts the repeats until one falls to a thousandth: a share of 0.5 takes 10, as 0.5^10 is
    // just below 0.001.
    const auto audibleRepeats = CeilTo<size_t>(std::log(0.001f) / std::log(share));
    samples.resize(samples.size() + delay * audibleRepeats);
    // Has to run forwards, as each repeat is made from the one before it, which already holds its
    // own echo.
    for (size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * share;
}

} // namespace

Waveform Synthesise(const KeyedRecord& recipe) {
    RejectUnknownFields(recipe, {"gain", "voices", "echo"});
    Waveform sound;
    RandomGenerator chance(1);
    for (const JsonValue& voice : recipe.ListAt("voices")) SynthVoice(voice.AsRecord()).AddTo(sound.samples, chance);
    if (recipe.Contains("echo")) {
        const Vec2 echo = ReadVector(recipe, "echo");
        AddEcho(sound.samples, echo.x, echo.y);
    }
    return sound;
}
