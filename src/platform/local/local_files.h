#pragma once

#include <functional>
#include <string>

#include "engine/json/json_value.h"

/// The files that the local services keep, named relative to the data folder. Failures are logged.
namespace LocalFiles {

std::string PathOf(std::string_view name);
void Write(std::string_view name, std::string_view content);
/// Hands the file's record to the reader. A missing file is skipped; a damaged one is logged.
void Read(std::string_view name, const std::function<void(const KeyedRecord&)>& reader);
/// Appends one line of JSON. A log that has grown to a megabyte first becomes "<name>.1".
void AppendLine(std::string_view name, const KeyedRecord& line);

} // namespace LocalFiles
