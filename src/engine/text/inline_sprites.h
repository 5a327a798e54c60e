#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/draw/sprite.h"

/// Where `<sprite name="...">` finds its pictures; one to an engine, in `Engine::Local<InlineSprites>()`.
class InlineSprites {
public:
    /// Gives none for a name it does not know.
    using Source = std::function<SpritePtr(const std::string& name)>;

    void SetSource(Source newSource) { source = std::move(newSource); }
    SpritePtr Find(const std::string& name) const { return source ? source(name) : nullptr; }

private:
    Source source;
};
