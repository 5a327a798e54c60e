/*
 * Builds an `AnimatorData` from its record. `AnimatorData::Read` gives each layer a `LayerReader`
 * of its own, but all of them write to the same `AnimatorData`, so a parameter, channel or sprite
 * named in several layers keeps one index throughout. Each state passes through `ReadState`, which
 * gathers its events, transitions and clip and then gives every track the index of its channel.
 * State names are looked up within their own layer only. A faulty description ends in an
 * `AssetError`.
 */
#include "engine/animation/animator_data.h"

#include "engine/animation/name_table.h"
#include "engine/assets/asset_library.h"
#include "engine/core/strings.h"

namespace {

using Condition = AnimatorData::Condition;
using Transition = AnimatorData::Transition;
using ClipEvent = AnimatorData::ClipEvent;

// Splits at the first colon, then at the first bracket: "0.5:Play(step)" gives the time 0.5, the
// function "Play" and the argument "step", while "end:done" gives `Keys::END`, no function and the
// argument "done".
ClipEvent ReadEvent(const std::string& word) {
    const size_t colon = word.find(':');
    if (colon == word.npos) throw AssetError("the event \"" + word + "\" has no time");
    const float time = Keys::ReadTime(word.substr(0, colon));
    const std::string call = word.substr(colon + 1);
    const size_t bracket = call.find('(');
    if (bracket == call.npos) return {time, "", call};
    if (!call.ends_with(')')) throw AssetError("the event \"" + word + "\" lacks its closing bracket");
    // The 2 stands for both brackets: "Play(step)" has 10 characters and its bracket at 4, which
    // leaves 4 for "step".
    return {time, call.substr(0, bracket), call.substr(bracket + 1, call.size() - bracket - 2)};
}

std::vector<ClipEvent> ReadEvents(const std::string& line) {
    std::vector<ClipEvent> events;
    for (const std::string& word : Split(line, " ", EmptyParts::Drop)) {
        const ClipEvent event = ReadEvent(word);
        // Inserting at the upper bound sorts by time and keeps events of equal time in the order
        // they were written. `Keys::END` is infinite, so those events come last.
        events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
    }
    return events;
}

// Skips `Keys::END`, which would otherwise make the clip endless. The events are sorted, so the
// last one that counts is also the latest.
float LastTime(const std::vector<ClipEvent>& events) {
    float last = 0;
    for (const ClipEvent& event : events) {
        if (event.time != Keys::END) last = event.time;
    }
    return last;
}

/// Reads one layer, adding the parameters, channels and sprites that it names to the whole machine's.
class LayerReader {
public:
    LayerReader(AnimatorData& data, const KeyedRecord& record) : data(data), record(record) {
        // The names are gathered before any transition is read, so a state may lead to one that is
        // described after it.
        for (const auto& [name, state] : record.RecordAt("states")) stateNames.push_back(name);
        if (stateNames.empty()) throw AssetError("there are no states");
    }

    AnimatorData::Layer Read() {
        AnimatorData::Layer layer;
        for (const auto& [name, state] : record.RecordAt("states")) {
            layer.states.push_back(ReadingAt(name, [&] { return ReadState(name, state.AsRecord()); }));
        }
        layer.fromAnywhere = ReadTransitions(record.RecordAt("any"));
        // A state whose name no condition in this layer tests is entered from anywhere once the
        // parameter of that name is set. This has to wait until all states and "any" are read, as
        // `mentioned` is incomplete before.
        for (const std::string& name : stateNames) {
            if (!IndexOf(mentioned, name)) layer.fromAnywhere.push_back({{Test(name)}, *IndexOf(stateNames, name)});
        }
        return layer;
    }

private:
    AnimatorData::State ReadState(const std::string& name, const KeyedRecord& fields) {
        RejectUnknownFields(fields, {"loop", "length", "events", "play", "blend", "next", "to"}, Tracks::Allowed);
        AnimatorData::State state{.name = name,
                                  .loop = fields.Get<bool>("loop"),
                                  .blend = fields.Get<float>("blend"),
                                  .skeletonAnimation = fields.Get<std::string>("play"),
                                  .takesSkeletonLength = fields.Contains("play") && !fields.Contains("length"),
                                  .events = ReadEvents(fields.Get<std::string>("events")),
                                  .transitions = ReadTransitions(fields.RecordAt("to"))};
        // The last event's time is the least length, so with keys up to 0.5 and an event at 0.8
        // the clip lasts 0.8, unless "length" says otherwise.
        state.clip = Clip::Read(fields, std::bind_front(&LayerReader::ReadSprite, this), LastTime(state.events));
        for (Track& track : state.clip.tracks) track.target = ChannelOf(track);
        // "next" is short for a way in "to" under the condition "end", and goes behind those in
        // the list.
        if (const JsonValue* next = fields.Find("next")) state.transitions.push_back(ReadTransition("end", *next));
        return state;
    }

    // The key's value is the sprite's index in `data.sprites`, held as a float. "none" becomes a
    // null entry with an index of its own.
    KeyValue ReadSprite(const std::string& name) {
        const SpritePtr sprite = name == "none" ? nullptr : AssetLibrary::Get().LoadSprite(name);
        return KeyValue(static_cast<float>(Intern(data.sprites, sprite)));
    }

    // States that key the same property of the same path share one channel, in whichever layer
    // they are. The first test relies on `Show` and `Order` being the last properties in the enum.
    size_t ChannelOf(const Track& track) {
        if (track.property >= Property::Show) throw AssetError("only a skeleton's slots have \"show\" and \"order\"");
        if (track.property == Property::Active && track.targetName.empty()) {
            throw AssetError("an animator cannot switch its own object");
        }
        return Intern(data.channels, {track.targetName, track.property});
    }

    std::vector<Transition> ReadTransitions(const KeyedRecord& ways) {
        std::vector<Transition> transitions;
        for (const auto& [words, state] : ways) transitions.push_back(ReadTransition(words, state));
        return transitions;
    }

    // Each word is one condition: "grounded speed>0.1" gives two, and an empty text gives none.
    Transition ReadTransition(const std::string& words, const JsonValue& stateName) {
        const auto state = IndexOf(stateNames, stateName.As<std::string>());
        if (!state) throw AssetError("there is no state " + Json::Write(stateName));
        Transition transition{.state = *state};
        for (const std::string& word : Split(words, " ", EmptyParts::Drop)) {
            transition.conditions.push_back(ReadCondition(word));
        }
        return transition;
    }

    Condition ReadCondition(const std::string& word) {
        using enum Condition::Test;
        // Returns without `Test`, so "end" does not become a parameter, and the condition's index
        // means nothing.
        if (word == "end") return {Ended};
        if (word.starts_with('!')) return Test(word.substr(1), IsClear);
        const size_t sign = word.find_first_of("<=>");
        if (sign == word.npos) return Test(word);
        // For "speed>0.5" the sign is at 5, which gives the parameter "speed", `Above` and 0.5.
        const Condition::Test test = word[sign] == '<' ? Below : word[sign] == '>' ? Above : Equals;
        return Test(word.substr(0, sign), test, Keys::ReadNumber(word.substr(sign + 1)).x);
    }

    // Notes the name twice: in `mentioned` for this layer alone, and in the parameters that all
    // layers share, whose index the condition keeps.
    Condition Test(const std::string& parameter, Condition::Test test = Condition::Test::IsSet, float number = 0) {
        Intern(mentioned, parameter);
        return {test, Intern(data.parameters, parameter), number};
    }

    AnimatorData& data;
    const KeyedRecord& record;
    // In the order of the layer's states, so that a position here is a transition's `state`.
    std::vector<std::string> stateNames;
    std::vector<std::string> mentioned;
};

} // namespace

std::shared_ptr<const AnimatorData> AnimatorData::Read(const KeyedRecord& record) {
    RejectUnknownFields(record, {"unscaled", "ignore", "layers", "states", "any"});
    const auto data = std::make_shared<AnimatorData>();
    data->unscaled = record.Get<bool>("unscaled");
    // Names under "ignore" can be found as parameters though no condition tests them. They must be
    // set before the layers are read, since the assignment replaces the list that the conditions'
    // indices refer to.
    data->parameters = record.Get<std::vector<std::string>>("ignore");
    // States at the top level form the first layer, ahead of those in "layers".
    if (record.Contains("states")) data->layers.push_back(LayerReader(*data, record).Read());
    for (const JsonValue& layer : record.ListAt("layers")) {
        RejectUnknownFields(layer.AsRecord(), {"states", "any"});
        data->layers.push_back(LayerReader(*data, layer.AsRecord()).Read());
    }
    if (data->layers.empty()) throw AssetError("there are no states");
    return data;
}

std::optional<size_t> AnimatorData::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}
