#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class AudioClip;
class AudioMixer;
class AudioSource;

namespace Corvane::inline Audio {

/// Plays clips, named by their path, on a growing pool of emitters on its own object. Volumes are apparent ones from
/// 0 to 1; delays and fades run in scaled time. Where several emitters play one clip, the oldest is the one meant.
class SoundPlayer : public Component {
public:
    using AudioClipDelegate = std::function<std::shared_ptr<const AudioClip>(const std::string& clipResourceURI)>;

    /// `volumeKey` is the name under which the mixer exposes its volume.
    explicit SoundPlayer(std::shared_ptr<AudioMixer> mixerGroup = {}, std::string volumeKey = {},
                         int defaultAudioSourceCount = 5);

    /// Nothing plays before this.
    void Initialize(AudioClipDelegate lookUp);
    const std::shared_ptr<AudioMixer>& MixerGroup() const { return mixerGroup; }

    /// Muted sounds play on in silence, so music keeps its place.
    bool Mute() const { return mute; }
    void SetMute(bool muted);

    void Play(const std::string& uri, bool loop = false, float delay = 0, float relativeVolume = 1,
              float playbackSpeed = 1);
    void FadeIn(const std::string& uri, float fadeDuration, bool loop = false, float delay = 0,
                float relativeVolume = 1, float playbackSpeed = 1);

    // These do nothing, and call nobody back, when the clip is not playing.
    void Stop(std::string_view uri);
    void FadeOut(std::string_view uri, float fadeOutDuration);
    void Fade(std::string_view uri, float duration, float startVolume, float endVolume, Action callback = {});
    void Pause(std::string_view uri);
    void Resume(std::string_view uri);
    bool IsPlaying(std::string_view uri) const;

    /// A linear factor, up to 1.2, on everything this player plays.
    void SetMasterVolume(float volume);
    float GetMasterVolume() const;

    /// From an apparent volume to an emitter's, and back.
    static float GetAdjustedVolume(float apparentVolume);
    static float GetApparentVolume(float adjustedVolume);

    void FrameStep() override;

private:
    struct Request {
        std::shared_ptr<const AudioClip> clip;
        bool loop;
        float delay;
        float volume;
        float speed;
        /// Zero for none.
        float fadeDuration;
    };

    struct Emitter {
        Ref<AudioSource> source;
        RoutineHandle fade = {};
    };
    using Emitters = std::vector<Emitter>;

    Routine Start(Request request);
    void AddAudioSource();
    Ref<AudioSource> FindPlaying(std::string_view uri) const;
    Emitters::iterator EmitterOf(const Ref<AudioSource>& source);
    void StartFade(Ref<AudioSource> source, float duration, float endVolume, Action callback);
    Routine FadeRoutine(Ref<AudioSource> source, float duration, float endVolume, Action callback);
    void Reclaim(Ref<AudioSource> source);

    std::shared_ptr<AudioMixer> mixerGroup;
    std::string volumeKey;
    int defaultAudioSourceCount;
    AudioClipDelegate getAudioClip;
    Emitters playingAudioSources;
    std::deque<Ref<AudioSource>> freeAudioSources;
    bool mute = false;
};

} // namespace Corvane::inline Audio
