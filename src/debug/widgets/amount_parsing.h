#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The typed amount of a debug widget as a 64-bit signed integer. What does not parse is logged, and gives none.
std::optional<int64_t> ParseAmount(const std::string& typed);
