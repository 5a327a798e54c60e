/*
 * Cleans each message, counts errors, prints what reaches the print level to standard error and
 * passes the line to subscribers. Write is the one path through these steps, and it escapes first
 * so that console and handlers get the same text. The print level limits printing alone, so
 * changing it leaves the error count and the event untouched.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Log {
namespace {

Level printLevel = Level::Info;
int errorCount = 0;

/// The length of the well-formed UTF-8 character that the text starts with, or 0 if it does not start with one.
size_t CharacterLength(std::string_view text) {
    // Reads 0 past the end, which no continuation range accepts, so a character cut short fails
    // the checks below.
    const auto byte = [text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
    } else {
        return 0;
    }
    // The second byte's range is what rules out the overlong forms, the surrogates and what lies above U+10FFFF.
    const unsigned low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
    }
    return length;
}

} // namespace

std::string Escape(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const size_t length = CharacterLength(rest);
        // A backslash is a valid character by itself, so "\x" needs its own test: the text \x41
        // becomes \x5Cx41.
        if (length > 0 && !rest.starts_with("\\x")) {
            line += rest.substr(0, length);
            at += length;
            continue;
        }
        constexpr char DIGITS[] = "0123456789ABCDEF";
        // Consumes a single byte, so whatever follows a broken lead is examined afresh: E2 82 41
        // gives \xE2\x82A.
        const auto value = static_cast<unsigned char>(text[at++]);
        line += {'\\', 'x', DIGITS[value >> 4], DIGITS[value & 0xf]};
    }
    return line;
}

void Write(Level level, std::string_view message) {
    const std::string line = Escape(message);
    if (level == Level::Error) ++errorCount;
    if (level >= printLevel) {
        constexpr const char* LABELS[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %.*s\n", LABELS[int(level)], int(line.size()), line.data());
    }
    // Handlers get a view of a local string, which ends with this call.
    OnLine()(level, line);
}

void SetPrintLevel(Level level) {
    printLevel = level;
}

int ErrorCount() {
    return errorCount;
}

Event<Level, std::string_view>& OnLine() {
    static Event<Level, std::string_view> event;
    return event;
}

} // namespace Log
