#pragma once

#include <functional>

#include "engine/json/json_value.h"

/// Hands the record in a file of assets/data to the reader. When the file is missing, or it or the reader throws a
/// JsonError, the game stops with the file's name and the reason, and the result is false.
bool ReadShippedData(std::string_view path, const std::function<void(const KeyedRecord&)>& reader);
