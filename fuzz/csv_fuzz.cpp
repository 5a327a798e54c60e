// Any text parses as CSV, and what is written of the rows parses back to the same rows.
#include <stdexcept>

#include "framework/serialization/csv.h"
#include "fuzz_engine.h"

using namespace Corvane::SerializationUtils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = TextOf(data, size);
    for (const char separator : {',', ';', '\t'}) {
        const auto rows = ParseCSV(text, separator);
        if (separator == CSV_SPLIT_CHAR && ParseCSV(WriteCSV(rows)) != rows) {
            throw std::logic_error("The rows changed on their way through the writer.");
        }
    }
    size_t position = 0;
    while (position < text.size()) {
        const size_t before = position;
        ParseCSVLine(text, position);
        if (position <= before) throw std::logic_error("A line was read without a step forward.");
    }
    ParseSimpleCSVLine(text);
    return 0;
}
