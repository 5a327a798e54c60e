/*
 * Poses scene objects from the states of a state machine, with one channel for each property that
 * the animator moves. Enter starts the blends and the skeleton animation when a state changes, and
 * Show then finds each channel's keys for the frame and applies or releases it. Tracks name their
 * channel by index, so the channels must keep the order of the data.
 */
#include "engine/animation/animated_objects.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

AnimatedObjects::AnimatedObjects(const AnimatorData& data) {
    for (const auto& channel : data.channels) channels.push_back({ObjectProperty(channel, data.sprites)});
}

float AnimatedObjects::Enter(SceneObject& root, size_t layer, const AnimatorData::State* left,
                             const AnimatorData::State& entered, bool unscaled) {
    // Both clips blend: properties that only the left state keyed travel back to rest, and those
    // of the entered one travel to its keys. The first state has nothing to blend from.
    if (left) {
        BeginBlend(left->clip, entered.blend);
        BeginBlend(entered.clip, entered.blend);
    }

    const bool plays = !entered.skeletonAnimation.empty();
    const bool played = left && !left->skeletonAnimation.empty();
    // The skeleton is also needed when only the left state played on it, so that its track can be
    // cleared.
    Skeleton* skeleton = plays || played ? Skeleton::On(root) : nullptr;
    if (!skeleton) return entered.clip.length;

    const int track = static_cast<int>(layer);
    if (unscaled) skeleton->SetUnscaled(true);
    if (!plays) skeleton->ClearTrack(track);
    const float length = plays ? skeleton->SetAnimation(track, entered.skeletonAnimation, entered.loop) : 0;
    // A clip of 0.5 with a skeleton animation of 1.2 lasts 1.2 if the state takes the skeleton's
    // length, and otherwise 0.5.
    return std::max(entered.clip.length, entered.takesSkeletonLength ? length : 0);
}

void AnimatedObjects::BeginBlend(const Clip& clip, float seconds) {
    for (const Track& track : clip.tracks) {
        Channel& channel = channels[track.target];
        // Starting from the value shown now lets a blend that is interrupted halfway continue
        // without a jump. Stepped properties get no time and switch at once.
        channel.blendFrom = channel.property.Shown();
        channel.blendLength = channel.blendTimeLeft = IsStepped(track.property) ? 0 : seconds;
    }
}

void AnimatedObjects::Show(SceneObject& root, const StateMachine& machine, float seconds) {
    // Keys are assigned afresh each frame. Where two layers key the same channel, the later layer
    // wins.
    for (Channel& channel : channels) channel.keys = nullptr;
    for (const StateMachine::Layer& layer : machine.Layers()) {
        for (const Track& track : layer.state->clip.tracks) {
            channels[track.target].keys = &track.keys;
            channels[track.target].time = layer.time;
        }
    }

    // Channels can overlap, as scale and scaleX do, so those that let go come first.
    blending = false;
    for (Channel& channel : channels) {
        if (!channel.keys) Show(root, channel, seconds);
    }
    for (Channel& channel : channels) {
        if (channel.keys) Show(root, channel, seconds);
    }
}

void AnimatedObjects::Show(SceneObject& root, Channel& channel, float seconds) {
    channel.blendTimeLeft = std::max(0.0f, channel.blendTimeLeft - seconds);
    if (!channel.keys && channel.blendTimeLeft == 0) return channel.property.Release();
    if (!channel.property.Hold(root)) return;

    KeyValue value = channel.keys ? channel.keys->At(channel.time) : channel.property.Rest();
    if (channel.blendTimeLeft > 0) {
        // The weight falls from 1 to 0 and leans towards blendFrom: with 0.1 left of 0.4 it is
        // 0.25 before easing. Time can only be left if the length was above 0, so the division
        // holds.
        value = Lerp(value, channel.blendFrom, Ease(Easing::Smooth, channel.blendTimeLeft / channel.blendLength));
        blending = true;
    }
    channel.property.Show(value);
}

void AnimatedObjects::Release() {
    for (Channel& channel : channels) {
        channel.property.Release();
        // Without this, a blend cut short would go on when the animator is next switched on.
        channel.blendTimeLeft = 0;
    }
    blending = false;
}
