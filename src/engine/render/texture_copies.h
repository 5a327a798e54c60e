#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/texture.h"

/// A renderer's own form of each texture it has drawn, kept for as long as that texture lives.
template <class Copy>
class TextureCopies {
public:
    /// A default `Copy` the first time.
    Copy& Of(const Texture& texture) {
        Entry& entry = entries[&texture];
        if (entry.texture.expired()) entry = {texture.weak_from_this(), Copy{}};
        return entry.copy;
    }

    void DropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.texture.expired(); });
    }

    std::vector<Copy*> All() {
        std::vector<Copy*> copies;
        for (auto& [texture, entry] : entries) copies.push_back(&entry.copy);
        return copies;
    }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        Copy copy;
    };

    std::unordered_map<const Texture*, Entry> entries;
};
