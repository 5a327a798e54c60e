#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/animator_data.h"

/// The logic of one animator: its parameters, and the state each layer is in and for how long. It touches no object.
class StateMachine {
public:
    using State = AnimatorData::State;
    using Events = std::vector<const AnimatorData::ClipEvent*>;
    /// Hears that a layer has entered a state (having left none, at the start), and answers how long that lasts.
    using EnterHandler = std::function<float(size_t layer, const State* left, const State& entered)>;

    struct Layer {
        const State* state = nullptr;
        float length = 0;
        float time = 0;
        bool ended = false;
        size_t nextEvent = 0;
    };

    /// The data must outlive it.
    explicit StateMachine(const AnimatorData& data);

    void Reset();
    void SetTrigger(size_t parameter, int64_t frame);
    void DropTriggersBefore(int64_t frame);
    void SetNumber(size_t parameter, float number);
    float Number(size_t parameter) const { return parameters[parameter].number; }

    /// Lets time pass, then takes every transition that is due. Gives the events that were reached, in order.
    Events Advance(float seconds, const EnterHandler& onEnter);
    /// Whether advancing would change nothing.
    bool IsAtRest() const { return atRest; }
    const std::vector<Layer>& Layers() const { return layers; }

private:
    struct Parameter {
        float number = 0;
        /// For a trigger that is set, its turn among the triggers and the frame it was set in. Otherwise 0.
        uint64_t turn = 0;
        int64_t frame = 0;
    };

    static void Play(Layer& layer, float seconds, Events& events);
    void Enter(size_t layer, const State* left, const State& state, const EnterHandler& onEnter, Events& events);
    bool TakeTransitions(std::optional<size_t> trigger, const EnterHandler& onEnter, Events& events);
    const State* NextState(size_t layer, std::optional<size_t> trigger) const;
    bool IsDue(const AnimatorData::Transition& transition, const Layer& layer, std::optional<size_t> trigger) const;
    bool TakeOldestUsableTrigger(const EnterHandler& onEnter, Events& events);

    const AnimatorData& data;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    uint64_t lastTurn = 0;
    bool started = false;
    bool atRest = false;
};
