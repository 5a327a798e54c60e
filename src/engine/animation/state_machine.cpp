/*
 * Steps the layers of an animator through their states. An advance first lets time pass in each
 * layer, which collects the events reached and marks layers that have ended. It then takes
 * transitions, trying triggers from the oldest on before those that need none, until none is due
 * or the frame's budget is spent. The layers share one set of parameters, and a state's length
 * comes from the handler that is told of its entry.
 */
#include "engine/animation/state_machine.h"

namespace {

/// Bounds the work of a machine whose states lead to each other in no time.
constexpr int MOST_TRANSITIONS_A_FRAME = 16;
/// Frame times that add up to a length may fall short of it by a rounding error.
constexpr float TIME_TOLERANCE = 1e-4f;

} // namespace

StateMachine::StateMachine(const AnimatorData& data) : data(data) {
    Reset();
}

// Puts each layer in its first state, so a layer needs at least one. The states are not entered
// yet: the next advance does that and calls the handler.
void StateMachine::Reset() {
    parameters.assign(data.parameters.size(), {});
    layers.resize(data.layers.size());
    for (size_t i = 0; i < layers.size(); ++i) layers[i] = {.state = &data.layers[i].states.front()};
    started = false;
    atRest = false;
}

void StateMachine::SetTrigger(size_t parameter, int64_t frame) {
    // Setting a trigger again gives it a fresh turn and so moves it behind the others. Turns begin
    // at 1, which leaves 0 to mean that no trigger is set.
    parameters[parameter] = {.number = 1, .turn = ++lastTurn, .frame = frame};
    atRest = false;
}

void StateMachine::DropTriggersBefore(int64_t frame) {
    for (Parameter& parameter : parameters) {
        // Triggers set in the given frame itself stay, and plain numbers have turn 0 and are left
        // alone.
        if (parameter.turn != 0 && parameter.frame < frame) parameter = {};
    }
}

void StateMachine::SetNumber(size_t parameter, float number) {
    atRest &= parameters[parameter].number == number;
    // The turn becomes 0, so the value counts as a lasting condition and is not used up by a
    // transition.
    parameters[parameter] = {.number = number};
}

StateMachine::Events StateMachine::Advance(float seconds, const EnterHandler& onEnter) {
    Events events;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (started) {
            Play(layers[i], seconds, events);
        } else {
            // The first advance only enters the states, and its seconds are not counted.
            Enter(i, nullptr, *layers[i].state, onEnter, events);
        }
    }
    started = true;

    // Each pass uses up one trigger or takes one round of transitions without triggers, and costs
    // 1 however many layers move.
    int budget = MOST_TRANSITIONS_A_FRAME;
    while (budget > 0 && (TakeOldestUsableTrigger(onEnter, events) || TakeTransitions({}, onEnter, events))) --budget;

    // A spent budget may leave transitions due, so the machine must not rest then. Otherwise each
    // layer must have ended, and a looping one must also have nothing to play: no length, or
    // neither tracks nor events.
    atRest = budget > 0 && std::ranges::all_of(layers, [](const Layer& layer) {
                 const State& state = *layer.state;
                 const bool isStill = layer.length == 0 || (state.clip.tracks.empty() && state.events.empty());
                 return layer.ended && (!state.loop || isStill);
             });
    return events;
}

// A step may run through several rounds of a loop and gives the events of each. With length 1,
// time 0.9 and a step of 0.3, the events up to the end are given, time becomes 0.2, and the events
// up to 0.2 follow.
void StateMachine::Play(Layer& layer, float seconds, Events& events) {
    const auto& due = layer.state->events;
    layer.time += seconds;
    while (true) {
        const bool runOut = layer.time + TIME_TOLERANCE >= layer.length;
        while (layer.nextEvent < due.size() && (runOut || due[layer.nextEvent].time <= layer.time + TIME_TOLERANCE)) {
            events.push_back(&due[layer.nextEvent++]);
        }
        if (!runOut) return;
        // Stays set through later rounds of a loop, until the layer enters a state again.
        layer.ended = true;
        // A loop no longer than the tolerance would count as run out on every turn and never leave
        // this `while`, so it stops like a state that does not loop.
        if (!layer.state->loop || layer.length <= TIME_TOLERANCE) break;
        // The tolerance can end a round slightly early, which would make the remainder negative.
        layer.time = std::max(0.0f, layer.time - layer.length);
        layer.nextEvent = 0;
    }
    layer.time = layer.length;
}

void StateMachine::Enter(size_t layer, const State* left, const State& state, const EnterHandler& onEnter,
                         Events& events) {
    // The fresh layer starts at time 0 with its events ahead of it. Playing zero seconds gives the
    // events at the very start, and ends a state without length at once, so that a transition
    // waiting for its end can follow in the same frame.
    layers[layer] = {.state = &state, .length = onEnter(layer, left, state)};
    Play(layers[layer], 0, events);
}

bool StateMachine::TakeOldestUsableTrigger(const EnterHandler& onEnter, Events& events) {
    std::vector<size_t> triggers;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].turn != 0) triggers.push_back(i);
    }
    std::ranges::sort(triggers, {}, [this](size_t i) { return parameters[i].turn; });
    // A trigger that no layer can use stays set and does not hold up younger ones. One that is
    // used is cleared only after all layers have been tried, so it can move several at once.
    for (const size_t trigger : triggers) {
        if (!TakeTransitions(trigger, onEnter, events)) continue;
        parameters[trigger] = {};
        return true;
    }
    return false;
}

/// With a trigger, takes only transitions that use it; without, only those that use none.
bool StateMachine::TakeTransitions(std::optional<size_t> trigger, const EnterHandler& onEnter, Events& events) {
    bool tookAny = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const State* next = NextState(i, trigger);
        if (next) Enter(i, layers[i].state, *next, onEnter, events);
        tookAny |= next != nullptr;
    }
    return tookAny;
}

const StateMachine::State* StateMachine::NextState(size_t index, std::optional<size_t> trigger) const {
    const Layer& layer = layers[index];
    const auto& states = data.layers[index].states;
    for (const auto& transition : layer.state->transitions) {
        if (IsDue(transition, layer, trigger)) return &states[transition.state];
    }
    // The state's own transitions go first. Here the first due one decides, even if it leads to
    // the present state and so gives none: later ones are not tried.
    for (const auto& transition : data.layers[index].fromAnywhere) {
        if (!IsDue(transition, layer, trigger)) continue;
        // A trigger starts its state again; a condition that merely goes on holding keeps the layer where it is.
        const State* state = &states[transition.state];
        return trigger || state != layer.state ? state : nullptr;
    }
    return nullptr;
}

bool StateMachine::IsDue(const AnimatorData::Transition& transition, const Layer& layer,
                         std::optional<size_t> trigger) const {
    using enum AnimatorData::Condition::Test;
    bool usesTrigger = false;
    const auto holds = [&](const AnimatorData::Condition& condition) {
        if (condition.test == Ended) return layer.ended;
        const Parameter& parameter = parameters[condition.parameter];
        switch (condition.test) {
            case IsClear: return parameter.number == 0;
            case Above: return parameter.number > condition.number;
            case Below: return parameter.number < condition.number;
            case Equals: return parameter.number == condition.number;
            default: break;
        }
        usesTrigger |= condition.parameter == trigger;
        // A trigger that is set holds only while it is the one being tried, but a nonzero number
        // holds in any call.
        return parameter.number != 0 && (parameter.turn == 0 || condition.parameter == trigger);
    };
    // `usesTrigger` is filled in while the conditions are checked, so it has to be read after
    // `all_of`.
    return std::ranges::all_of(transition.conditions, holds) && usesTrigger == trigger.has_value();
}
