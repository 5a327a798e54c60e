#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

class KeyedRecord;

/// The sprites of one folder of art, on one page or a few. Each sprite that is handed out keeps the atlas alive.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    /// `folder` is what the record's file names are relative to. No pixels are read yet.
    Atlas(std::string name, const KeyedRecord& record, const std::string& folder);

    const std::string& Name() const { return name; }
    /// By the sprite's own name, without the atlas's. None if there is no such sprite.
    SpritePtr Find(std::string_view spriteName) const;
    /// In the order of their names.
    std::vector<SpritePtr> Sprites() const;

private:
    std::string name;
    std::vector<Sprite> sprites;
};
