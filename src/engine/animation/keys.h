#pragma once

#include <algorithm>
#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/numbers.h"

class JsonValue;

/// Whatever can be keyed, as up to four numbers: a number, a vector, a colour, or the index of a name.
using KeyValue = glm::vec4;

/// The value at a time, from keys that are in order and not empty. Level beyond the first and the last.
template <class Key>
auto SampleKeys(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Ease(next->easing, InverseLerp(last.time, next->time, time)));
}

/// A line of keys as the asset files write it: "0:0.7 0.25:1~back". The readers throw `AssetError`.
class Keys {
public:
    using ValueReader = std::function<KeyValue(const std::string& text)>;

    /// What the time `end` reads as until the length is known.
    static constexpr float END = std::numeric_limits<float>::infinity();

    static Keys Read(const JsonValue& line, const ValueReader& readValue = ReadNumber);
    static float ReadTime(const std::string& text);
    static KeyValue ReadNumber(const std::string& text);
    /// From "x,y", or from one number that stands for both.
    static KeyValue ReadPair(const std::string& text);

    /// The latest time that is given as a number.
    float LastTime() const;
    /// Puts the keys written `end` at that time.
    void SetLength(float length);
    /// For values that have nothing in between.
    void MakeStepped();

    KeyValue At(float time) const { return SampleKeys(keys, time); }

private:
    struct Key {
        float time;
        KeyValue value;
        Easing easing;
    };

    static Key ReadKey(const std::string& word, const ValueReader& readValue);

    std::vector<Key> keys;
};
