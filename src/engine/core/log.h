#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/format.h"

/// The program's log, on standard error. A message with arguments is a Format pattern; one without is
/// written as it is.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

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
