#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

class KeyedRecord;

/// An asset is missing, or says something that makes no sense.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `read`, and puts `place` in front of whatever it complains of, so that the message leads to the fault.
template <class Read>
auto ReadingAt(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        throw AssetError(std::string(place) + ": " + error.what());
    }
}

/// Whether a record may also hold animation tracks, which are the fields with a dot in their name.
enum class Tracks { Forbidden, Allowed };

/// Throws for a field that is none of the known ones, as a misspelt field would otherwise just do nothing.
void RejectUnknownFields(const KeyedRecord& record, std::initializer_list<std::string_view> known,
                         Tracks tracks = Tracks::Forbidden);
