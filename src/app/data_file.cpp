/*
 * Reads and parses a data file, turning both a missing file and a parse failure into a JsonError
 * that names the path.
 */
#include "app/data_file.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"

KeyedRecord ReadDataFile(std::string_view path) {
    const auto text = Assets::ReadData(path);
    if (!text) throw JsonError(Format("data/{0} is missing.", path));
    try {
        return Json::ParseRecord(*text);
    } catch (const JsonError& error) {
        throw JsonError(Format("data/{0} is damaged: {1}", path, error.what()));
    }
}
