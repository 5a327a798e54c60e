#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::inline Serialization::SerializationUtils {

inline constexpr char CSV_SPLIT_CHAR = ',';

using CSVRow = std::vector<std::string>;

/// Rows end at a line feed outside quotes; a carriage return is an ordinary character.
std::vector<CSVRow> ParseCSV(std::string_view text, char separator = CSV_SPLIT_CHAR);
/// Reads the row at `position` and steps past it. An empty last cell counts only when a line feed ends the row.
CSVRow ParseCSVLine(std::string_view text, size_t& position, char separator = CSV_SPLIT_CHAR);
CSVRow ParseSimpleCSVLine(std::string_view text);

std::string WriteCSVLine(const CSVRow& cells, char separator = CSV_SPLIT_CHAR);
std::string WriteCSV(const std::vector<CSVRow>& rows);

} // namespace Corvane::inline Serialization::SerializationUtils
