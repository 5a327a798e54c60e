#include "engine/core/log.h"

#include <cstdio>

namespace Log {
namespace {

Level printLevel = Level::Info;
int errorCount = 0;

} // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errorCount;
    if (level >= printLevel) {
        constexpr const char* LABELS[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %.*s\n", LABELS[int(level)], int(message.size()), message.data());
    }
    OnLine()(level, message);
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
