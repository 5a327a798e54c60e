/*
 * Packs a sound from its source and checks how it plays: timing, pitch, loudness and looping. The
 * fixture writes the source, restarts the engine on the packed result and hands the clip to a
 * speaker. To hear it, a test runs game frames and draws the same length of sound from one shared
 * mix, so a reading carries on from the last.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_system.h"
#include "engine/sound/voice.h"
#include "pack_fixture.h"

namespace {

using Samples = std::vector<StereoSample>;

float Peak(std::span<const StereoSample> samples) {
    float peak = 0;
    for (const StereoSample& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return peak;
}

/// A source with a clip, and ears in place of a sound card.
class SoundFixture : public PackFixture {
public:
    /// By default a second of a tone at 300 Hz.
    explicit SoundFixture(const std::string& file = "sfx/tone.synth.json",
                          const std::string& content = R"({"gain": 0.5, "voices": [{"length": 1, "pitch": 300}]})") {
        Source("audio/" + file, content);
        EXPECT_THAT(Repack(), testing::IsEmpty());
        // The speaker has to come after Repack, which stops the engine and starts another.
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        // The clip is named by the path up to the first dot: sfx/tone for sfx/tone.synth.json.
        source->SetClip(Assets::TryFindClip(file.substr(0, file.find('.'))));
    }

    // Draws 1/30 s of sound after each game frame, so 30 frames give one second of samples.
    Samples Listen(int frames) {
        SoundSystem::Get().PlayThrough(mix);
        Samples heard;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            Samples stretch(AudioClip::FREQUENCY / 30);
            mix->Render(stretch);
            heard.insert(heard.end(), stretch.begin(), stretch.end());
        }
        return heard;
    }

    /// Once changes of volume have settled.
    float Loudness() {
        Listen(1);
        return Peak(Listen(1));
    }

    Ref<AudioSource> source;
    std::shared_ptr<VoiceMix> mix = std::make_shared<VoiceMix>();
};

} // namespace

TEST(AudioSource, KeepsTimeWithoutADeviceAndWhileTheGameStandsStill) {
    SoundFixture game;
    AudioSource& source = *game.source;
    game.engine->Timing().scale = 0;
    source.SetPitch(2);
    source.Play();
    game.RunFrames(6);
    // Six frames of 1/30 s at pitch 2 cover 0.4 s of the clip.
    EXPECT_NEAR(source.TimeSamples(), 0.4 * AudioClip::FREQUENCY, 2);

    source.Pause();
    game.RunSeconds(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.TimeSamples(), 0.4 * AudioClip::FREQUENCY, 2);

    // Ten more frames would reach 1.07 s, past the end of the one-second clip.
    game.RunFrames(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST(AudioSource, IsHeardAtItsVolumeAndPitch) {
    SoundFixture game;
    AudioSource& source = *game.source;
    const auto mixer = std::make_shared<AudioMixer>("Volume");
    source.SetOutput(mixer);
    source.SetLoop(true);
    source.SetPitch(1.5f);
    source.Play();

    const Samples second = game.Listen(30);
    int cycles = 0;
    // A step from below zero to zero or above marks one cycle, and 300 Hz at pitch 1.5 makes 450 a
    // second.
    for (size_t i = 1; i < second.size(); ++i) cycles += second[i - 1].left < 0 && second[i].left >= 0;
    EXPECT_NEAR(cycles, 450, 5);
    EXPECT_NEAR(game.Loudness(), 0.45, 0.03);

    source.SetVolume(0.5f);
    mixer->SetFloat("Volume", -6);
    // Half of 0.45 is 0.225, and -6 dB halves that again to about 0.11.
    EXPECT_NEAR(game.Loudness(), 0.11, 0.01);
    source.SetMute(true);
    EXPECT_EQ(game.Loudness(), 0);
    source.SetMute(false);
    source.Pause();
    EXPECT_EQ(game.Loudness(), 0);
    source.Play();
    EXPECT_GT(game.Loudness(), 0.1);
    source.Object().Destroy();
    EXPECT_EQ(game.Loudness(), 0);
}

TEST(Music, LoopsAfterItsLastBeatWithTheTailRingingOn) {
    // Two seconds, then one more at twice the tempo; it opens with a rest and ends on a held note.
    SoundFixture game("music/tune.abc",
                      "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\n"
                      "z2 CE|[Q:1/4=240] [CEG]4|\n");
    EXPECT_NEAR(game.source->GetClip()->Length(), 3, 0.001);

    game.source->SetLoop(true);
    game.source->Play();
    const Samples heard = game.Listen(100);
    EXPECT_GT(Peak(heard), 0.75);
    const auto seam = std::span(heard).subspan(3 * AudioClip::FREQUENCY - 1000, 2000);
    // The tune opens with a rest, so what sounds after the seam is the tail of the held chord.
    EXPECT_GT(Peak(seam.last(1000)), Peak(seam.first(1000)) / 2);
}

TEST(Music, ClosingRestsArePartOfTheLoop) {
    SoundFixture game("music/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n|:C z3:|\n");
    // The repeat plays four beats twice, and 8 beats at 120 a minute last 4 s.
    EXPECT_EQ(game.source->GetClip()->SampleCount(), 4 * AudioClip::FREQUENCY);
}
