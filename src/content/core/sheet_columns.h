#pragma once

#include <string>
#include <string_view>
#include <vector>

class KeyedRecord;

/// The texts in a row's numbered columns, such as "level1" to "level3" for the format "level{0}". Absent columns are
/// passed over.
std::vector<std::string> ReadNumberedColumns(const KeyedRecord& row, std::string_view columnFormat, int count);
/// The ids in one comma-separated cell; none when the column is absent.
std::vector<std::string> ReadListColumn(const KeyedRecord& row, std::string_view column);
