/*
 * Checks the names of a record's fields against a list, and throws at the first that is not on it.
 */
#include "engine/assets/asset_error.h"

#include <algorithm>

#include "engine/json/json_value.h"

void RejectUnknownFields(const KeyedRecord& record, std::initializer_list<std::string_view> known, Tracks tracks) {
    for (const auto& [field, value] : record) {
        // Where tracks are allowed, a name with a dot, such as "a.b", passes without a look at the
        // list.
        if (tracks == Tracks::Allowed && field.find('.') != field.npos) continue;
        if (std::ranges::find(known, field) == known.end()) throw AssetError("unknown field \"" + field + "\"");
    }
}
