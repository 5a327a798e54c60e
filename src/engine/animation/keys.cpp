/*
 * Parses lines of keys and fits them to a clip's length. Each word is "time:value~easing", where
 * the time and the easing may be left out, and the caller's reader turns the value into numbers.
 * Keys written `end` stay at infinity until `SetLength` is called, which should come before
 * sampling.
 */
#include "engine/animation/keys.h"

#include "engine/assets/asset_error.h"
#include "engine/core/strings.h"
#include "engine/json/json_value.h"

Keys Keys::Read(const JsonValue& line, const ValueReader& readValue) {
    Keys read;
    const std::string text = line.IsText() ? line.As<std::string>() : Json::Write(line);
    for (const std::string& word : Split(text, " ", EmptyParts::Drop)) read.keys.push_back(ReadKey(word, readValue));
    if (read.keys.empty()) throw AssetError("there are no keys");
    // Equal times are allowed and make a sudden change. `END` is infinite, so it can only come
    // last.
    if (!std::ranges::is_sorted(read.keys, {}, &Key::time)) throw AssetError("the keys are out of order");
    return read;
}

Keys::Key Keys::ReadKey(const std::string& word, const ValueReader& readValue) {
    const size_t colon = word.find(':');
    const size_t tilde = word.find('~');
    const size_t valueStart = colon == word.npos ? 0 : colon + 1;
    const auto easing = tilde == word.npos ? Easing::Smooth : EnumFromName<Easing>(word.substr(tilde + 1));
    if (!easing) throw AssetError("\"" + word.substr(tilde + 1) + "\" is not an easing");
    return {.time = colon == word.npos ? 0 : ReadTime(word.substr(0, colon)),
            .value = readValue(word.substr(valueStart, tilde - valueStart)),
            .easing = *easing};
}

float Keys::ReadTime(const std::string& text) {
    if (text == "end") return END;
    const auto time = ParseNumber<float>(text);
    if (!time || *time < 0) throw AssetError("\"" + text + "\" is not a time");
    return *time;
}

KeyValue Keys::ReadNumber(const std::string& text) {
    const auto number = ParseNumber<float>(text);
    if (!number) throw AssetError("\"" + text + "\" is not a number");
    return KeyValue(*number);
}

KeyValue Keys::ReadPair(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return ReadNumber(text);
    return {ReadNumber(text.substr(0, comma)).x, ReadNumber(text.substr(comma + 1)).x, 0, 0};
}

float Keys::LastTime() const {
    float last = 0;
    for (const Key& key : keys) {
        if (key.time != END) last = key.time;
    }
    return last;
}

void Keys::SetLength(float length) {
    // A length shorter than the last numbered key must not pull keys back, so only those at `END`
    // move.
    const float end = std::max(length, LastTime());
    for (Key& key : keys) key.time = std::min(key.time, end);
}

void Keys::MakeStepped() {
    for (Key& key : keys) key.easing = Easing::Step;
}
