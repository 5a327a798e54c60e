#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

/// A page of pictures that quads are cut from; always owned by a `shared_ptr`. A page of art only knows where its
/// pixels can be had: the renderer fetches the size that suits the window when it first draws from the page, so a
/// game that is never drawn decodes nothing.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The whole page at `scale` pixels to the art pixel.
    struct Rendition {
        float scale = 1;
        std::function<Bitmap()> load;
    };

    /// A page of art. `size` is in art pixels.
    Texture(std::string name, Vec2 size, std::vector<Rendition> renditions);
    /// A page that stays in memory and is drawn as it is at any window size.
    Texture(std::string name, Bitmap pixels);

    const std::string& Name() const { return name; }
    Vec2 Size() const { return size; }

    bool IsResident() const { return renditions.empty(); }
    /// The smallest rendition that is sharp at `scale`, or else the largest. Not for resident pages.
    const Rendition& RenditionFor(float scale) const;
    /// Logs an error and gives a transparent stand-in when the rendition cannot be read.
    Bitmap Load(const Rendition& rendition) const;

    const Bitmap& ResidentPixels() const { return pixels; }
    /// Adds a picture to a resident page, at a place that nothing has been drawn from yet.
    void Paste(const Bitmap& picture, int left, int top);
    /// Every area pasted so far, oldest first, for renderers that keep a copy of the page.
    const std::vector<PixelRect>& PastedAreas() const { return pastedAreas; }

private:
    std::string name;
    Vec2 size;
    std::vector<Rendition> renditions;
    Bitmap pixels;
    std::vector<PixelRect> pastedAreas;
};
