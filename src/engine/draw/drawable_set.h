#pragma once

#include <span>
#include <vector>

#include "engine/draw/drawable.h"

/// Drawables that are sorted against each other. They add and remove themselves.
class DrawableSet {
public:
    struct Entry {
        DrawOrder order;
        Drawable* drawable;
    };

    void Add(Drawable& drawable) { entries.push_back({{}, &drawable}); }
    void Remove(Drawable& drawable);
    /// Back to front.
    std::span<const Entry> Sorted();

private:
    std::vector<Entry> entries;
};
