/*
 * Builds an atlas from its record: each page becomes one texture shared by the sprites cut from
 * it, and the sprites of all pages end up in one list sorted by name. Find depends on that order
 * for its binary search. The list must not change after construction, since sprites are handed out
 * as pointers into it.
 */
#include "engine/assets/atlas.h"

#include <algorithm>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_fields.h"
#include "engine/draw/texture.h"

namespace {

std::shared_ptr<const Texture> ReadPage(const std::string& name, const KeyedRecord& page, const std::string& folder) {
    std::vector<Texture::Rendition> renditions;
    for (const JsonValue& entry : page.ListAt("renditions")) {
        const KeyedRecord& rendition = entry.AsRecord();
        const std::string path = folder + "/" + rendition.Get<std::string>("file");
        // Captures the path by value, because the function runs after this loop iteration has
        // ended; the PNG is decoded only when it is called.
        renditions.push_back({rendition.Get<float>("scale"), [path] { return Bitmap::LoadPng(path); }});
    }
    if (renditions.empty()) throw AssetError("a page has no picture");
    return std::make_shared<Texture>(name, ReadVector(page, "size"), std::move(renditions));
}

Border ReadBorder(const KeyedRecord& sprite) {
    const auto margins = sprite.Get<std::vector<float>>("border");
    return margins.size() == 4 ? Border{margins[0], margins[1], margins[2], margins[3]} : Border{};
}

} // namespace

Atlas::Atlas(std::string atlasName, const KeyedRecord& record, const std::string& folder) : name(std::move(atlasName)) {
    for (const JsonValue& page : record.ListAt("pages")) {
        const auto texture = ReadPage(name, page.AsRecord(), folder);
        for (const auto& [spriteName, value] : page.AsRecord().RecordAt("sprites")) {
            const KeyedRecord& sprite = value.AsRecord();
            const Vec2 corner = ReadVector(sprite, "at");
            sprites.emplace_back(spriteName, texture, Rect{corner, corner + ReadVector(sprite, "size")},
                                 ReadVector(sprite, "pivot"), ReadBorder(sprite));
        }
    }
    std::ranges::sort(sprites, {}, &Sprite::Name);
}

SpritePtr Atlas::Find(std::string_view spriteName) const {
    // This finds the first name not less than the one sought. Looking for "Cup" among "Cap" and
    // "Dish" stops at "Dish", so the name has to be compared again below.
    const auto found = std::ranges::lower_bound(sprites, spriteName, std::less<>(), &Sprite::Name);
    if (found == sprites.end() || found->Name() != spriteName) return nullptr;
    // The atlas must itself be owned by a shared_ptr, or shared_from_this throws.
    return {shared_from_this(), &*found};
}

std::vector<SpritePtr> Atlas::Sprites() const {
    std::vector<SpritePtr> all;
    for (const Sprite& sprite : sprites) all.emplace_back(shared_from_this(), &sprite);
    return all;
}
