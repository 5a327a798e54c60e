#pragma once

#include <vector>

#include "engine/animation/object_property.h"
#include "engine/animation/state_machine.h"

/// The objects that one animator moves. It shows on them what the machine's states key, and puts back the rest.
class AnimatedObjects {
public:
    /// The data must outlive it.
    explicit AnimatedObjects(const AnimatorData& data);

    /// Begins a state's blend and its skeleton animation, and gives its length.
    float Enter(SceneObject& root, size_t layer, const AnimatorData::State* left, const AnimatorData::State& entered,
                bool unscaled);
    void Show(SceneObject& root, const StateMachine& machine, float seconds);
    /// Puts every property back to rest.
    void Release();

    bool IsBlending() const { return blending; }

private:
    struct Channel {
        ObjectProperty property;
        /// The keys that rule it in this frame, if any, and the time to read them at.
        const Keys* keys = nullptr;
        float time = 0;
        KeyValue blendFrom{};
        float blendLength = 0;
        float blendTimeLeft = 0;
    };

    void BeginBlend(const Clip& clip, float seconds);
    void Show(SceneObject& root, Channel& channel, float seconds);

    std::vector<Channel> channels;
    bool blending = false;
};
