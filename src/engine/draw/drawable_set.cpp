/*
 * Sorts drawables by orders asked for afresh on each call, so a changed order needs no notice; the
 * span that `Sorted` returns holds only until the next `Add` or `Remove`.
 */
#include "engine/draw/drawable_set.h"

#include <algorithm>

void DrawableSet::Remove(Drawable& drawable) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.drawable == &drawable; });
}

std::span<const DrawableSet::Entry> DrawableSet::Sorted() {
    for (Entry& entry : entries) entry.order = entry.drawable->OwnOrder();
    if (!std::ranges::is_sorted(entries, {}, &Entry::order)) std::ranges::sort(entries, {}, &Entry::order);
    return entries;
}
