/*
 * Splits text into rows of cells and joins such rows again. The reader finds the cell borders by
 * tracking whether it is inside quotes, and only then unquotes each raw cell. The writer adds
 * quotes where a cell's content would otherwise be misread.
 */
#include "framework/serialization/csv.h"

#include <algorithm>

namespace Corvane::inline Serialization::SerializationUtils {
namespace {

constexpr char QUOTE = '"';

std::string Unquote(std::string_view raw) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (raw.size() > 1 && raw.front() == QUOTE && raw.back() == QUOTE) raw = raw.substr(1, raw.size() - 2);
    std::string cell;
    for (size_t at = 0; at < raw.size(); ++at) {
        cell += raw[at];
        // The first quote of a pair has just been copied, so the second is skipped: a""b becomes
        // a"b.
        if (raw.substr(at, 2) == "\"\"") ++at;
    }
    return cell;
}

std::string Quote(std::string_view cell) {
    std::string quoted(1, QUOTE);
    for (char c : cell) quoted.append(c == QUOTE ? 2 : 1, c);
    return quoted + QUOTE;
}

} // namespace

std::vector<CSVRow> ParseCSV(std::string_view text, char separator) {
    std::vector<CSVRow> rows;
    // Each call moves the position by at least one character, so the loop ends. A line feed at the
    // very end starts no further row.
    for (size_t position = 0; position < text.size();) rows.push_back(ParseCSVLine(text, position, separator));
    return rows;
}

CSVRow ParseCSVLine(std::string_view text, size_t& position, char separator) {
    CSVRow cells;
    size_t cellStart = position;
    bool inQuotes = false;
    while (position < text.size()) {
        char c = text[position++];
        // An escaped quote leaves the quotes and enters them again, so it needs no case of its own.
        if (c == QUOTE) inQuotes = !inQuotes;
        if (inQuotes || (c != separator && c != '\n')) continue;
        // The position is already past the separator, hence the 1 taken off: in "a,b" it is 2
        // after the comma, which gives the first cell a length of 1.
        cells.push_back(Unquote(text.substr(cellStart, position - 1 - cellStart)));
        cellStart = position;
        if (c == '\n') return cells;
    }
    // An unclosed quote makes everything up to the end of the text part of this cell.
    if (cellStart < text.size()) cells.push_back(Unquote(text.substr(cellStart)));
    return cells;
}

CSVRow ParseSimpleCSVLine(std::string_view text) {
    size_t position = 0;
    return ParseCSVLine(text, position);
}

std::string WriteCSVLine(const CSVRow& cells, char separator) {
    auto isSpecial = [separator](char c) { return c == '\r' || c == '\n' || c == separator || c == QUOTE; };
    std::string line;
    for (const std::string& cell : cells) {
        // Compares addresses, not contents, so a later cell equal to the first still gets its
        // separator.
        if (&cell != &cells.front()) line += separator;
        // The reader drops an empty last cell unless it is quoted.
        bool isEmptyLast = cell.empty() && &cell == &cells.back();
        line += isEmptyLast || std::ranges::any_of(cell, isSpecial) ? Quote(cell) : cell;
    }
    return line;
}

std::string WriteCSV(const std::vector<CSVRow>& rows) {
    std::string text;
    for (const CSVRow& row : rows) {
        if (&row != &rows.front()) text += '\n';
        text += WriteCSVLine(row);
    }
    return text;
}

} // namespace Corvane::inline Serialization::SerializationUtils
