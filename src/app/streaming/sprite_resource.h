#pragma once

#include <string>

#include "app/streaming/streamed_resource.h"
#include "engine/draw/sprite.h"

/// A handle on an atlas with all its sprites.
class TextureResource : public StreamedResource {
public:
    using StreamedResource::StreamedResource;

    /// Logs an error and gives null for a sprite that the atlas lacks.
    SpritePtr GetSprite(const std::string& spriteID) const;
    /// Null, without a log, for such a sprite.
    SpritePtr FindSprite(const std::string& spriteID) const;
};

/// A handle on one sprite, addressed as "<atlas>/<Sprite>". It converts to the sprite, which keeps itself loaded:
///
///     icon->SetSprite(SpriteResource(item.IconAddress()));
class SpriteResource {
public:
    SpriteResource(std::string assetBundleID, const std::string& spritePath);
    explicit SpriteResource(const ResourceAddress& address)
        : SpriteResource(address.AssetBundleID(), address.FileAddress()) {}

    /// Logs an error and gives null when the address is malformed or names nothing.
    SpritePtr Get() const { return parentTexture.GetSprite(spriteName); }
    operator SpritePtr() const { return Get(); }

private:
    std::string spriteName;
    TextureResource parentTexture;
};
