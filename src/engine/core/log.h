#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/format.h"

/// The program's log, on standard error. A message with arguments is a Format pattern; one without is
/// written as it is, but for what Escape changes.
namespace Log {

enum class Level { Info, Warning, Error };

/// Passes the message through Escape, then prints it and hands it to OnLine.
void Write(Level level, std::string_view message);

/// The text as a log line holds it, always well-formed UTF-8: each byte that is not part of a well-formed character
/// (a stray or missing continuation byte, an overlong form, a surrogate, above U+10FFFF) is written "\xHH", in
/// capitals. So is a backslash that comes before an "x", so that "\x" in the log stands only for such a byte.
std::string Escape(std::string_view text);

/// Lines below this level are not printed; they still reach OnLine and the error count.
void SetPrintLevel(Level level);
int ErrorCount();
Event<Level, std::string_view>& OnLine();

template <class... Args>
void Info(std::string_view message, const Args&... arguments) {
    Write(Level::Info, sizeof...(Args) > 0 ? Format(message, arguments...) : message);
}

template <class... Args>
void Warning(std::string_view message, const Args&... arguments) {
    Write(Level::Warning, sizeof...(Args) > 0 ? Format(message, arguments...) : message);
}

template <class... Args>
void Error(std::string_view message, const Args&... arguments) {
    Write(Level::Error, sizeof...(Args) > 0 ? Format(message, arguments...) : message);
}

} // namespace Log
