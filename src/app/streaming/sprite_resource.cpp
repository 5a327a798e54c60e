/*
 * Finds sprites by name in an atlas that is loaded on first use, and splits a combined path into
 * the atlas and the sprite.
 */
#include "app/streaming/sprite_resource.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/atlas.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

constexpr auto SPRITE_PATH_SPLIT_CHARS = "/";

/// Empty when the path has no such part.
std::string PartOf(const std::string& spritePath, size_t index) {
    // With empty parts dropped, "Gems//Red" and "/Gems/Red" both give "Gems" at 0 and "Red" at 1.
    const auto parts = Split(spritePath, SPRITE_PATH_SPLIT_CHARS, EmptyParts::Drop);
    return index < parts.size() ? parts[index] : "";
}

} // namespace

SpritePtr TextureResource::FindSprite(const std::string& spriteID) const {
    const auto atlas = CreateReference<Atlas>(&AssetBundle::LoadAtlas);
    // Shared ties the sprite to a copy of this handle, so the atlas stays counted after the handle
    // itself has gone.
    return atlas ? Shared(atlas->Find(spriteID)) : nullptr;
}

SpritePtr TextureResource::GetSprite(const std::string& spriteID) const {
    SpritePtr sprite = FindSprite(spriteID);
    if (!sprite) Log::Error("Could not find sprite {0} on Texture {1}/{2}", spriteID, AssetBundleID(), AssetName());
    return sprite;
}

SpriteResource::SpriteResource(std::string assetBundleID, const std::string& spritePath)
    : spriteName(PartOf(spritePath, 1)), parentTexture(std::move(assetBundleID), PartOf(spritePath, 0)) {}
