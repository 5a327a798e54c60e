/*
 * Parses a shipped JSON file for a callback, and turns a missing file, bad JSON and the callback's
 * own JsonError into one kind of abort.
 */
#include "app/shipped_data.h"

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/format.h"

bool ReadShippedData(std::string_view path, const std::function<void(const KeyedRecord&)>& reader) {
    try {
        const auto text = Assets::ReadData(path);
        if (!text) throw JsonError("the file is missing");
        reader(Json::ParseRecord(*text));
        return true;
    } catch (const JsonError& error) {
        Application::Abort(Format("Cannot read {0}: {1}", path, error.what()));
        return false;
    }
}
