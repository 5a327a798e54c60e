#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/draw/sprite.h"

/// A state machine as its file describes it (see docs/assets.md), shared by all the animators that run it.
struct AnimatorData {
    struct Condition {
        enum class Test { IsSet, IsClear, Above, Below, Equals, Ended };

        Test test = Test::IsSet;
        size_t parameter = 0;
        float number = 0;
    };

    struct Transition {
        std::vector<Condition> conditions;
        size_t state = 0;
    };

    struct ClipEvent {
        float time = 0;
        /// Empty for a plain named event, whose name is the argument.
        std::string function;
        std::string argument;
    };

    struct State {
        std::string name;
        /// Its tracks' targets are indices of channels.
        Clip clip;
        bool loop = false;
        float blend = 0;
        std::string skeletonAnimation;
        /// Whether it lasts as long as the skeleton's animation, having no length of its own.
        bool takesSkeletonLength = false;
        /// In the order of their times, which may be `Keys::END`.
        std::vector<ClipEvent> events;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnywhere;
    };

    /// One property of one object that some state keys.
    struct Channel {
        std::string path;
        Property property;

        bool operator==(const Channel&) const = default;
    };

    /// Throws `AssetError` for a faulty description.
    static std::shared_ptr<const AnimatorData> Read(const KeyedRecord& record);

    std::optional<size_t> FindParameter(std::string_view name) const;

    bool unscaled = false;
    std::vector<Layer> layers;
    std::vector<std::string> parameters;
    std::vector<Channel> channels;
    /// What the values of sprite tracks count.
    std::vector<SpritePtr> sprites;
};
