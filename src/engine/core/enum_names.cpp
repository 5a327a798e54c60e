/*
 * Looks a name up in a table indexed by value, folding only the ASCII letters when case is
 * ignored.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

std::optional<size_t> enum_names_detail::FindName(const std::array<std::string_view, MAX_MEMBERS>& names,
                                                  std::string_view name, bool ignoreCase) {
    // An empty name would otherwise match the empty entry of a value without a member.
    if (name.empty()) return std::nullopt;
    auto fold = [ignoreCase](char c) { return ignoreCase && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (size_t index = 0; index < names.size(); ++index) {
        if (std::ranges::equal(names[index], name, {}, fold, fold)) return index;
    }
    return std::nullopt;
}
