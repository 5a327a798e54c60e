#pragma once

#include <span>

#include "engine/text/rich_text.h"

/// A space that a line may end at, and that is not counted when it does.
bool IsBreakingSpace(char32_t code);

/// How well a place suits the start of a new line.
enum class LineBreak { Never, IfNeeded, Good };

/// Western text breaks after spaces and hyphens. Japanese breaks between phrases, and if need be between any two
/// characters, except before closing punctuation and small kana or after an opening bracket. An inline sprite stays
/// with the amount that follows it.
LineBreak LineBreakBefore(std::span<const RichCharacter> text, size_t index);
