/*
 * Listens to the game's log and redraws the whole text on each message.
 */
#include "debug/harnesses/log_view.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"

void LogView::CreateStep() {
    Log::OnLine().Add(this, [this](Log::Level, std::string_view line) { HandleLine(line); });
}

void LogView::HandleLine(std::string_view message) {
    for (const std::string_view line : Split(message, "\n", EmptyParts::Drop)) {
        // Making room first keeps the count at LINE_COUNT or below: an eleventh line pushes out
        // the oldest.
        if (lines.size() == LINE_COUNT) lines.pop_front();
        lines.emplace_back(line);
    }
    std::string text;
    for (const std::string& each : lines) text += each + "\n";
    output->SetText(text);
}
