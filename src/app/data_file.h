#pragma once

#include <string_view>

#include "engine/json/json_value.h"

/// The JSON object in a file of assets/data. Throws `JsonError`, naming the file, when it is missing or damaged.
KeyedRecord ReadDataFile(std::string_view path);
