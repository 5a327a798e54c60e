/*
 * Reads JSON text into a JsonValue and writes it back. Reading is driven by the parser's events:
 * ValueBuilder keeps the open lists and objects on a stack, and each one that closes is added to
 * the one around it, until the outermost becomes the result. Writing recurses through the value
 * and appends to a single string. Errors in reading leave as JsonError.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/json/json_value.h"

namespace {

/// Builds a `JsonValue` from the parser's events, without recursion.
class ValueBuilder : public nlohmann::json::json_sax_t {
public:
    JsonValue result;

    bool null() override { return Add({}); }
    bool boolean(bool truth) override { return Add(truth); }
    bool number_integer(int64_t number) override { return Add(number); }
    // The parser reports 5 here and -5 as a signed integer; the JsonValue constructor then stores
    // both as int64_t, so they are of one kind.
    bool number_unsigned(uint64_t number) override { return Add(number); }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(false); }
    bool start_object(size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    bool key(std::string& name) override {
        Container& object = open.back();
        // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3,
        // b=2. The map copies the name, which is why it can be moved into the entries afterwards.
        auto [place, isNew] = object.placeOfKey.try_emplace(name, object.entries.size());
        if (isNew) object.entries.emplace_back(std::move(name), JsonValue());
        object.current = place->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(']') + 2)));
    }

private:
    // A list or object that is still being read. Lists fill only the elements; objects use the
    // other fields, with current as the index of the entry whose value comes next.
    struct Container {
        bool isObject = false;
        JsonList elements;
        std::vector<KeyedRecord::Entry> entries;
        std::unordered_map<std::string, size_t> placeOfKey;
        size_t current = 0;
    };

    bool Open(bool isObject) {
        // Tested before opening, so exactly MAX_DEPTH levels are accepted and one more throws.
        if (open.size() >= Json::MAX_DEPTH) throw JsonError("lists and objects are nested too deeply");
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        Container closed = std::move(open.back());
        // Popped before Add, which would otherwise put the container into itself instead of its
        // parent.
        open.pop_back();
        if (closed.isObject) return Add(KeyedRecord::FromUniqueEntries(std::move(closed.entries)));
        return Add(std::move(closed.elements));
    }

    bool Add(JsonValue value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Container& parent = open.back(); parent.isObject) {
            // The key event has already made this entry with a null value, so here it is only
            // filled in.
            parent.entries[parent.current].second = std::move(value);
        } else {
            parent.elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

/// Whatever it is given, what it writes can be read again: bad UTF-8 is replaced, and so are NaN and the infinities.
class Writer {
public:
    explicit Writer(bool pretty) : pretty(pretty) {}

    // Gives its buffer away, so a Writer serves for one call, on a temporary.
    std::string Write(const JsonValue& value) && {
        Append(value, 0);
        return std::move(out);
    }

private:
    void Append(const JsonValue& value, size_t depth) {
        switch (value.GetKind()) {
            case JsonValue::Kind::Null: out += "null"; break;
            case JsonValue::Kind::Bool: out += value.As<bool>() ? "true" : "false"; break;
            case JsonValue::Kind::Integer:
            case JsonValue::Kind::Unsigned: out += value.As<std::string>(); break;
            case JsonValue::Kind::Double: AppendDouble(value.As<double>()); break;
            case JsonValue::Kind::Text: AppendText(value.As<std::string>()); break;
            case JsonValue::Kind::List: AppendAll(value.AsList(), '[', ']', depth); break;
            case JsonValue::Kind::Record: AppendAll(value.AsRecord(), '{', '}', depth); break;
        }
    }

    void Append(const KeyedRecord::Entry& entry, size_t depth) {
        AppendText(entry.first);
        out += pretty ? ": " : ":";
        Append(entry.second, depth);
    }

    void AppendAll(const auto& members, char opening, char closing, size_t depth) {
        out += opening;
        // The separator is empty for the first member and a comma from then on.
        for (const char* separator = ""; const auto& member : members) {
            out += std::exchange(separator, ",");
            StartLine(depth + 1);
            Append(member, depth + 1);
        }
        // An empty list stays "[]" even when pretty, while a filled one gets its closing bracket
        // on a line of its own, indented like the line it opened on.
        if (!members.empty()) StartLine(depth);
        out += closing;
    }

    // The library would write NaN and the infinities as null; 0.0 keeps them numbers. It writes
    // 2.0 with its fraction, so a double is read back as a double.
    void AppendDouble(double number) { out += nlohmann::json(std::isfinite(number) ? number : 0.0).dump(); }

    void AppendText(const std::string& text) {
        // With the library's default handler, bad UTF-8 would throw here. The -1 asks for compact
        // output.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void StartLine(size_t depth) {
        if (pretty) out.append("\n").append(2 * depth, ' ');
    }

    bool pretty;
    std::string out;
};

} // namespace

JsonValue Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text, and accept a file that is damaged behind it.
    if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a zero byte");
    ValueBuilder builder;
    // The returned flag needs no check, since a syntax error throws from parse_error.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

KeyedRecord Json::ParseRecord(std::string_view text) {
    JsonValue value = Parse(text);
    if (!value.IsRecord()) throw JsonError("the text is not a JSON object");
    // The move selects the overload that takes the record out of the value instead of copying it.
    return std::move(value).AsRecord();
}

std::string Json::Write(const JsonValue& value) {
    return Writer(false).Write(value);
}

std::string Json::WritePretty(const JsonValue& value) {
    return Writer(true).Write(value);
}
