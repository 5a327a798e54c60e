/*
 * Turns the cells of a sheet row into lists of strings.
 */
#include "content/core/sheet_columns.h"

#include "engine/core/format.h"
#include "engine/json/json_value.h"
#include "framework/serialization/csv.h"

std::vector<std::string> ReadNumberedColumns(const KeyedRecord& row, std::string_view columnFormat, int count) {
    std::vector<std::string> cells;
    // Numbers run from 1 to count inclusive. With a count of 3 and no "level2", the result is
    // "level1" and "level3" side by side, so an index does not give the column number.
    for (int number = 1; number <= count; ++number) {
        if (const JsonValue* cell = row.Find(Format(columnFormat, number))) cells.push_back(cell->As<std::string>());
    }
    return cells;
}

std::vector<std::string> ReadListColumn(const KeyedRecord& row, std::string_view column) {
    return Corvane::SerializationUtils::ParseSimpleCSVLine(row.Get<std::string>(column));
}
