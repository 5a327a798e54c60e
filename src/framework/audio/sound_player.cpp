/*
 * Plays clips on audio sources that move between a free queue and a list of playing ones. Play is
 * a FadeIn of no length, which looks the clip up at once and leaves the rest to the Start routine.
 * The calls that take a uri search the playing list by clip name. Reclaim brings a source back to
 * the queue, on Stop, at the end of a FadeOut, or from FrameStep once the clip has run out. Fades
 * interpolate apparent volume, while the sources hold its fourth power.
 */
#include "framework/audio/sound_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/sound/audio_mixer.h"
#include "engine/sound/audio_source.h"
#include "framework/util/math_utils.h"

namespace Corvane::inline Audio {

namespace {

constexpr float VOLUME_EXPONENT = 4;
constexpr float VOLUME_INVERSE = 1 / VOLUME_EXPONENT;
constexpr float VOLUME_MIN_DB = -80;
constexpr float VOLUME_NC_DB = 0;
constexpr float VOLUME_MAX_DB = 20;
// Keeps the logarithm away from zero, where it has no finite value; 0.001 comes out as 20 * -3 =
// -60 dB.
constexpr float MIN_LINEAR_VOLUME = 0.001f;
constexpr float MAX_LINEAR_VOLUME = 1.2f;
constexpr float DB_MULTIPLER = 20;

} // namespace

SoundPlayer::SoundPlayer(std::shared_ptr<AudioMixer> mixerGroup, std::string volumeKey, int defaultAudioSourceCount)
    : mixerGroup(std::move(mixerGroup)),
      volumeKey(std::move(volumeKey)),
      defaultAudioSourceCount(defaultAudioSourceCount) {}

void SoundPlayer::Initialize(AudioClipDelegate lookUp) {
    getAudioClip = std::move(lookUp);
    for (int i = 0; i < defaultAudioSourceCount; ++i) AddAudioSource();
}

// Start calls this too when the queue is empty, so the default count is a starting size and not a
// limit.
void SoundPlayer::AddAudioSource() {
    freeAudioSources.push_back(Object().AddComponent<AudioSource>());
    freeAudioSources.back()->SetOutput(mixerGroup);
}

void SoundPlayer::SetMute(bool muted) {
    mute = muted;
    // Free sources are left alone, because Start applies the flag to each one it takes.
    for (const Emitter& emitter : playingAudioSources) emitter.source->SetMute(mute);
}

void SoundPlayer::Play(const std::string& uri, bool loop, float delay, float relativeVolume, float playbackSpeed) {
    FadeIn(uri, 0, loop, delay, relativeVolume, playbackSpeed);
}

void SoundPlayer::FadeIn(const std::string& uri, float fadeDuration, bool loop, float delay, float relativeVolume,
                         float playbackSpeed) {
    if (!getAudioClip) return;
    auto clip = getAudioClip(uri);
    if (!clip) return Log::Warning("The audio clip: {0} does not exist.", uri);
    StartRoutine(Start({std::move(clip), loop, delay, relativeVolume, playbackSpeed, fadeDuration}));
}

Routine SoundPlayer::Start(Request request) {
    // No source is taken until the delay is over, so a waiting sound occupies none and cannot yet
    // be found by its uri.
    if (request.delay > 0) co_await WaitForSeconds(request.delay);

    if (freeAudioSources.empty()) AddAudioSource();
    const Ref<AudioSource> source = freeAudioSources.front();
    freeAudioSources.pop_front();
    // Must come before StartFade, which looks the source up in this list and relies on finding it.
    playingAudioSources.push_back({source});

    const bool fades = request.fadeDuration > 0;
    source->SetClip(request.clip);
    // A reused source still has the settings of its last sound, so each is written again before
    // Play. A fade starts from silence, or the sound would begin at the old volume.
    source->SetVolume(fades ? 0 : GetAdjustedVolume(request.volume));
    source->SetLoop(request.loop);
    source->SetPitch(request.speed);
    source->SetMute(mute);
    source->Play();
    if (fades) StartFade(source, request.fadeDuration, request.volume, {});
}

Ref<AudioSource> SoundPlayer::FindPlaying(std::string_view uri) const {
    for (const Emitter& emitter : playingAudioSources) {
        // New emitters go to the back, so the first match is the oldest. Paused ones stay in the
        // list, which is how Resume finds them.
        if (emitter.source->GetClip()->Name() == uri) return emitter.source;
    }
    return {};
}

SoundPlayer::Emitters::iterator SoundPlayer::EmitterOf(const Ref<AudioSource>& source) {
    return std::ranges::find_if(playingAudioSources, [&](const Emitter& emitter) { return emitter.source == source; });
}

void SoundPlayer::Stop(std::string_view uri) {
    if (const auto source = FindPlaying(uri)) Reclaim(source);
}

void SoundPlayer::FadeOut(std::string_view uri, float fadeOutDuration) {
    if (const auto source = FindPlaying(uri)) {
        // The source is captured by value, since the callback runs after this call has returned if
        // the fade takes time.
        StartFade(source, fadeOutDuration, 0, {this, [this, source] { Reclaim(source); }});
    }
}

void SoundPlayer::Fade(std::string_view uri, float duration, float startVolume, float endVolume, Action callback) {
    if (const auto source = FindPlaying(uri)) {
        // FadeRoutine reads its beginning from the source, so the start volume has to be set there
        // first.
        source->SetVolume(GetAdjustedVolume(startVolume));
        StartFade(source, duration, endVolume, std::move(callback));
    }
}

void SoundPlayer::Pause(std::string_view uri) {
    if (const auto source = FindPlaying(uri)) source->Pause();
}

void SoundPlayer::Resume(std::string_view uri) {
    if (const auto source = FindPlaying(uri)) source->Play();
}

bool SoundPlayer::IsPlaying(std::string_view uri) const {
    const auto source = FindPlaying(uri);
    return source && source->IsPlaying();
}

void SoundPlayer::StartFade(Ref<AudioSource> source, float duration, float endVolume, Action callback) {
    // Two fades on one source would both write its volume every frame.
    EmitterOf(source)->fade.Stop();
    const RoutineHandle fade = StartRoutine(FadeRoutine(source, duration, endVolume, std::move(callback)));
    // A fade of no length has ended already, and its callback may have freed the emitter.
    if (fade.IsRunning()) EmitterOf(source)->fade = fade;
}

Routine SoundPlayer::FadeRoutine(Ref<AudioSource> source, float duration, float endVolume, Action callback) {
    // Converts back to the scale that is interpolated. A source at 0.0625 begins at 0.5; halfway
    // to 1 that is 0.75, and the source gets about 0.32.
    const float beginning = GetApparentVolume(source->Volume());
    // A duration of zero skips the loop, so the division below never meets it.
    for (float elapsed = 0; elapsed < duration;) {
        source->SetVolume(GetAdjustedVolume(Lerp(beginning, endVolume, elapsed / duration)));
        elapsed += Time::DeltaTime();
        co_await WaitForEndOfFrame();
    }
    // The loop ends before the full share is reached, so the exact end value is set here.
    source->SetVolume(GetAdjustedVolume(endVolume));
    callback();
}

// Takes the handle by value: FrameStep passes a reference into the list that is erased from here,
// and the handle is still needed afterwards.
void SoundPlayer::Reclaim(Ref<AudioSource> source) {
    const auto emitter = EmitterOf(source);
    // A fade left running would go on changing the volume after the source had been given to
    // another sound.
    emitter->fade.Stop();
    playingAudioSources.erase(emitter);
    source->SetClip(nullptr);
    freeAudioSources.push_back(source);
}

void SoundPlayer::FrameStep() {
    for (size_t i = 0; i < playingAudioSources.size();) {
        const Ref<AudioSource>& source = playingAudioSources[i].source;
        // A paused emitter keeps its position.
        if (!source->IsPlaying() && source->TimeSamples() == 0) {
            // The index stays, because erasing moves the next emitter into this slot.
            Reclaim(source);
        } else {
            ++i;
        }
    }
}

void SoundPlayer::SetMasterVolume(float volume) {
    if (volume > MAX_LINEAR_VOLUME) {
        Log::Warning("The volume is clamped to {0}, because the mixer amplifies by at most {1} dB.", MAX_LINEAR_VOLUME,
                     VOLUME_MAX_DB);
    }
    // A factor of 1 gives 0 dB, and 0.5 gives about -6 dB.
    const float decibels = DB_MULTIPLER * std::log10(std::clamp(volume, MIN_LINEAR_VOLUME, MAX_LINEAR_VOLUME));
    // Zero is sent as -80 dB, not as the -60 dB of the clamped value, so that GetMasterVolume
    // reads it back as exactly 0.
    if (mixerGroup) mixerGroup->SetFloat(volumeKey, MathUtils::Approximately(volume, 0.0f) ? VOLUME_MIN_DB : decibels);
}

float SoundPlayer::GetMasterVolume() const {
    const auto exposed = mixerGroup ? mixerGroup->GetFloat(volumeKey) : std::nullopt;
    if (!exposed) Log::Error("Mixer volume param is not exposed.");
    // Without a mixer or a readable value this falls back to 0 dB, which is a factor of 1.
    const float decibels = exposed.value_or(VOLUME_NC_DB);
    return decibels <= VOLUME_MIN_DB ? 0 : std::pow(10.0f, decibels / DB_MULTIPLER);
}

float SoundPlayer::GetAdjustedVolume(float apparentVolume) {
    return std::pow(apparentVolume, VOLUME_EXPONENT);
}

float SoundPlayer::GetApparentVolume(float adjustedVolume) {
    return std::pow(adjustedVolume, VOLUME_INVERSE);
}

} // namespace Corvane::inline Audio
