/*
 * Plays sounds through a SoundPlayer and checks the audio sources it keeps as children, called
 * emitters here. The fixture supplies clips by name, so no sound files are needed. Tests start
 * sounds, let the engine run past the end of a clip, a fade or a delay, and then look at which
 * emitters play and how loud. Reuse of emitters is the common thread: what one sound leaves behind
 * must not reach the next.
 */
#include "framework/audio/sound_player.h"

#include "engine/core/time.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/audio_source.h"
#include "support/engine_fixture.h"

using namespace Corvane;

namespace {

struct Sounds : testing::Test, EngineFixture {
    Sounds() {
        player->Initialize([](const std::string& uri) {
            // Half a second of samples, so a sound that is not looped has ended after the 0.7 s
            // the tests wait. One name has no clip, for the error case.
            return uri == "missing" ? nullptr : std::make_shared<AudioClip>(uri, AudioClip::FREQUENCY / 2, "");
        });
    }

    std::vector<Ref<AudioSource>> Emitters() const { return player->Object().GetComponentsInChildren<AudioSource>(); }
    int PlayingCount() const {
        return int(std::ranges::count_if(Emitters(), [](const auto& source) { return source->IsPlaying(); }));
    }

    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>("Volume");
    // Declared after the mixer because members are initialized in this order and the player is
    // given the mixer.
    Ref<SoundPlayer> player = SceneObject::Create("Player")->AddComponent<SoundPlayer>(mixer, "Volume", 2);
};

} // namespace

TEST_F(Sounds, MusicFadesEvenlyToTheEarInScaledTime) {
    RunFrames();
    player->FadeIn("tune", 1, true, 0, 0.8f);
    const auto music = Emitters()[0];
    EXPECT_EQ(music->Volume(), 0);
    RunSeconds(0.5f);
    // The fade is linear in apparent volume, and the source gets its fourth power: halfway to 0.8
    // the ear hears 0.4, while the source is at about 0.026.
    EXPECT_NEAR(SoundPlayer::GetApparentVolume(music->Volume()), 0.4f, 0.03f);

    Time::SetTimeScale(0);
    // Two seconds would finish the fade if it ran in real time.
    RunSeconds(2);
    EXPECT_LT(SoundPlayer::GetApparentVolume(music->Volume()), 0.5f);
    Time::SetTimeScale(1);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f * 0.8f * 0.8f * 0.8f);

    player->FadeOut("tune", 1);
    RunSeconds(0.9f);
    EXPECT_TRUE(player->IsPlaying("tune"));
    RunSeconds(0.2f);
    EXPECT_FALSE(player->IsPlaying("tune"));
}

TEST_F(Sounds, ThePoolGrowsOnlyWhenEveryEmitterIsBusy) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) player->Play("pop");
        EXPECT_EQ(PlayingCount(), 3);
        RunSeconds(0.7f);
    }
    // Nine sounds in rounds of three get by with three emitters, since those of the last round are
    // free again.
    EXPECT_EQ(Emitters().size(), 3u);
}

TEST_F(Sounds, AClipThatEndsDuringItsFadeLeavesTheEmitterToItsNextUser) {
    player->Play("pop");
    player->FadeOut("pop", 1);
    // The clip ends at 0.5 s but its fade would run until 1 s. The next sounds start in between,
    // and the fade must neither silence nor stop them.
    RunSeconds(0.7f);
    player->Play("tune", true);
    player->Play("hum", true);
    RunSeconds(1);
    player->Play("bell", true);

    EXPECT_EQ(PlayingCount(), 3);
    for (const auto& source : Emitters()) EXPECT_EQ(source->Volume(), 1);
}

TEST_F(Sounds, MutingPausingAndDelaysKeepTheirSounds) {
    player->Play("tune", true);
    player->Play("late", true, 0.5f);
    player->Play("missing");
    player->SetMute(true);
    RunFrames(3);
    player->Pause("tune");
    // One sound is paused, one still waits for its delay and one has no clip, so nothing plays.
    // The delayed sound starts after the muting and must be muted all the same.
    EXPECT_EQ(PlayingCount(), 0);

    RunSeconds(0.5f);
    player->Resume("tune");
    EXPECT_EQ(PlayingCount(), 2);
    for (const auto& source : Emitters()) EXPECT_TRUE(source->IsMuted());
    EXPECT_TRUE(log.Contains("The audio clip: missing does not exist."));
}

TEST_F(Sounds, TheMasterVolumeIsSetInDecibels) {
    // The values fit 20 * log10(volume) with the volume held between 0.001 and 1.2, so 0.0005
    // gives -60 and 2 gives 1.58. Zero, which has no logarithm, is set to -80.
    for (auto [volume, decibels] : {std::pair(0.0f, -80.0f), {0.0005f, -60.0f}, {1.0f, 0.0f}, {2.0f, 1.58f}}) {
        player->SetMasterVolume(volume);
        EXPECT_NEAR(*mixer->GetFloat("Volume"), decibels, 0.01f);
    }
}
