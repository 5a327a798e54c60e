#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class EmptyParts { Keep, Drop };

/// Cuts the text at each of the separator characters.
std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These three know only the ASCII letters: they are for ids and keys, not for what the player reads.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Reads the character at `position` and moves past it. A malformed byte reads as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t character);

/// Unpaired surrogates survive the trip through UTF-8 and back, as scrambled text can contain them.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
