/*
 * Gathers the texts of each language in memory and writes them out once every file has been read.
 * Each file is merged within `Workshop::Try`, so a faulty one is noted and the others still count.
 * The tables are sorted by key, so the order in the area files has no effect on the order here.
 */
#include "pack/text_packer.h"

#include <map>

#include "engine/assets/asset_error.h"
#include "engine/assets/packed_paths.h"
#include "engine/json/json_value.h"
#include "pack/workshop.h"

namespace {

using Table = std::map<std::string, std::string>;

// Keeps the first text of a key and names all clashing keys in one error. Keys merged before an
// error stay in the table.
void Merge(Table& table, const KeyedRecord& area) {
    std::string clashes;
    for (const auto& [key, text] : area) {
        if (!text.IsText()) throw AssetError("\"" + key + "\" is not a text");
        const auto [entry, isNew] = table.emplace(key, text.As<std::string>());
        if (!isNew && entry->second != text.As<std::string>()) clashes += " " + key;
    }
    if (!clashes.empty()) throw AssetError("another area has other texts for" + clashes);
}

} // namespace

void PackTranslations(Workshop& workshop) {
    std::map<std::string, Table> tables;
    for (const Path& file : workshop.FilesBelow("text")) {
        workshop.Try(file, [&] {
            if (file.parent_path().parent_path() != "text") throw AssetError("expected text/<language>/<area>.json");
            Merge(tables[file.parent_path().filename()], Json::ParseRecord(workshop.ReadSource(file)));
        });
    }
    for (const auto& [language, table] : tables) workshop.Put(PackedPaths::Translations(language), Json::Write(table));
}
