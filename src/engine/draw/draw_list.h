#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/mesh.h"

enum class Blend { Normal, Additive };

/// A quad as the renderers take it: in pixels from the frame's top left, already tinted and clipped.
struct FrameQuad {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Pixel colour;
    };

    std::array<Corner, 4> corners;
    const Texture* texture;

    /// The pixels it may touch, which can reach beyond the frame.
    PixelRect Bounds() const;
};

/// Everything one frame shows, back to front. Drawables add their meshes; a renderer turns the result into pixels.
/// Clipping is done here, on the geometry, so it costs the renderers nothing and never splits a batch.
class DrawList {
public:
    /// Empties the list for a new frame.
    void Begin(int width, int height, Colour background);
    /// `worldToScreen` applies to whatever is added next.
    void SetView(const Affine& worldToScreen);

    void Add(const Mesh& mesh, const Affine& localToWorld, Colour tint = {}, Blend blend = Blend::Normal);
    /// As `Add`, but moved so that the mesh's origin falls on a pixel corner, which keeps text sharp.
    void AddSnapped(const Mesh& mesh, const Affine& localToWorld, Colour tint = {});

    /// Until the matching `PopClip`, only what lies inside the upright box round `rect` shows. Clips nest.
    void PushClip(const Rect& rect, const Affine& localToWorld);
    void PopClip();

    /// How many screen pixels one local unit covers.
    float PixelsPerUnit(const Affine& localToWorld) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel Background() const { return background; }
    std::span<const FrameQuad> Quads() const { return quads; }

private:
    void Append(const Mesh& mesh, const Affine& localToFrame, Colour tint, Blend blend);
    void AppendClipped(const FrameQuad& quad);

    int width = 0;
    int height = 0;
    Pixel background = 0;
    Affine worldToFrame;
    std::vector<Rect> clips;
    std::vector<FrameQuad> quads;
};
