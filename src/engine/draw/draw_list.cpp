/*
 * Turns meshes into one flat list of tinted, clipped quads in frame pixels, kept in the order they
 * were added. `Begin` must come first in a frame, since it sets the height with which `SetView`
 * flips y; a new view affects only what is added after it. `Add` and `AddSnapped` both go through
 * `Append`, which tints the corners, drops quads that cannot show and hands those that cross the
 * clip to `AppendClipped`. The quads hold plain texture pointers, so the textures must outlive the
 * use of the list.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cmath>

namespace {

using Corner = FrameQuad::Corner;

/// No quad that reaches further than this from the frame is meant to be seen.
constexpr float FAR = 1e7f;

// Adding 127 before the division rounds to the nearest step. White at alpha 128 gives 128 in each
// colour channel, so the pixel is 0x80808080 for Normal and 0x00808080 for Additive.
Pixel Premultiplied(Colour32 colour, Colour32 tint, Blend blend) {
    auto times = [](uint32_t a, uint32_t b) { return (a * b + 127) / 255; };
    const uint32_t alpha = times(colour.a, tint.a);
    auto channel = [&](uint32_t a, uint32_t b) { return times(times(a, b), alpha); };
    // Light with no alpha hides nothing of what is below, and so adds to it.
    return (blend == Blend::Additive ? 0 : alpha << 24) | channel(colour.r, tint.r) << 16 |
           channel(colour.g, tint.g) << 8 | channel(colour.b, tint.b);
}

Rect BoxAround(const FrameQuad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    return {{std::min({a.position.x, b.position.x, c.position.x, d.position.x}),
             std::min({a.position.y, b.position.y, c.position.y, d.position.y})},
            {std::max({a.position.x, b.position.x, c.position.x, d.position.x}),
             std::max({a.position.y, b.position.y, c.position.y, d.position.y})}};
}

/// False also where a coordinate is not a number.
bool IsSane(const FrameQuad& quad) {
    float reach = 0;
    for (const Corner& corner : quad.corners) {
        reach += std::abs(corner.position.x) + std::abs(corner.position.y) + std::abs(corner.uv.x + corner.uv.y);
    }
    // A NaN or an infinity anywhere carries through the sum and fails this comparison. What passes
    // has every coordinate below `FAR`, which also fits the int casts in `Bounds`.
    return reach < FAR;
}

Corner Between(const Corner& from, const Corner& to, float share) {
    Pixel colour = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto channel = [&](Pixel pixel) { return static_cast<float>((pixel >> shift) & 0xff); };
        // `share` lies from 0 to 1, so the result stays within its byte and cannot spill into the
        // next channel.
        colour |= static_cast<Pixel>(std::lround(std::lerp(channel(from.colour), channel(to.colour), share))) << shift;
    }
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share, colour};
}

// Only the first `count` corners mean anything. An empty polygon passes through `Cut` untouched,
// as the loop never runs and so never takes a remainder by zero.
struct Polygon {
    /// Each cut adds one corner to a convex polygon; the rest is room for rounding to make it seem otherwise.
    std::array<Corner, 20> corners;
    size_t count = 0;

    /// Keeps what lies on the `side` (1 or -1) of `limit` along one axis.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (size_t i = 0; i < count; i++) {
            const Corner *inner = &corners[i], *outer = &corners[(i + 1) % count];
            // A corner exactly on the limit counts as inside. The outer end of a crossing edge is
            // therefore strictly beyond it, and the division for `share` cannot be by zero.
            auto isInside = [&](const Corner* corner) { return (corner->position[axis] - limit) * side >= 0; };
            if (isInside(inner)) kept.corners[kept.count++] = *inner;
            if (isInside(inner) == isInside(outer)) continue;
            // From the inside out, so that two quads which share this edge cut it at the very same point.
            if (isInside(outer)) std::swap(inner, outer);
            // For an edge from x = 10 (inside) to x = 0, cut at 4, this is (4 - 10) / (0 - 10) =
            // 0.6.
            const float share = (limit - inner->position[axis]) / (outer->position[axis] - inner->position[axis]);
            kept.corners[kept.count] = Between(*inner, *outer, share);
            // Written outright, because the blended position may miss the limit by a rounding
            // error.
            kept.corners[kept.count++].position[axis] = limit;
        }
        return kept;
    }
};

} // namespace

PixelRect FrameQuad::Bounds() const {
    const Rect box = BoxAround(*this);
    return {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.max.x + 0.75f),
            static_cast<int>(box.max.y + 0.75f)};
}

void DrawList::Begin(int frameWidth, int frameHeight, Colour backgroundColour) {
    width = frameWidth;
    height = frameHeight;
    background = Premultiplied(backgroundColour.WithAlpha(1), {}, Blend::Normal);
    // A `PushClip` left without its `PopClip` must not reach into the next frame.
    clips.clear();
    quads.clear();
    SetView({});
}

void DrawList::SetView(const Affine& worldToScreen) {
    // Screen y runs up and frame y runs down: at a height of 720, y = 700 on the screen becomes 20
    // in the frame.
    worldToFrame = Affine{{1, 0}, {0, -1}, {0, height}} * worldToScreen;
}

void DrawList::Add(const Mesh& mesh, const Affine& localToWorld, Colour tint, Blend blend) {
    Append(mesh, worldToFrame * localToWorld, tint, blend);
}

// Only the origin is moved, 10.5 to 10 and 10.6 to 11; scale and rotation stay as they were.
void DrawList::AddSnapped(const Mesh& mesh, const Affine& localToWorld, Colour tint) {
    Affine localToFrame = worldToFrame * localToWorld;
    // Not at exactly a half, where centred things often sit and would flicker between two pixels.
    localToFrame.origin = glm::floor(localToFrame.origin + 0.49f);
    Append(mesh, localToFrame, tint, Blend::Normal);
}

void DrawList::PushClip(const Rect& rect, const Affine& localToWorld) {
    const Rect box = (worldToFrame * localToWorld).Apply(rect);
    // The top of the stack is already the overlap of all open clips, so later tests need look at
    // no other. Boxes are stored in frame pixels, so a later `SetView` does not move them.
    clips.push_back(clips.empty() ? box : box.Intersection(clips.back()));
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

float DrawList::PixelsPerUnit(const Affine& localToWorld) const {
    // Measured along the local y axis alone, so a different scale in x has no effect.
    return glm::length(worldToFrame.ApplyToVector(localToWorld.yAxis));
}

void DrawList::Append(const Mesh& mesh, const Affine& localToFrame, Colour tintColour, Blend blend) {
    const Colour32 tint = tintColour;
    Rect shown{{0, 0}, {width, height}};
    if (!clips.empty()) shown = shown.Intersection(clips.back());
    if (tint.a == 0 || shown.IsEmpty()) return;

    // Neighbouring corners often share a colour, so the last result is kept. It has to start as a
    // matching pair, or a mesh that begins with white would get a wrong pixel.
    Colour32 lastColour;
    Pixel tinted = Premultiplied(lastColour, tint, blend);
    for (const Quad& quad : mesh.quads) {
        FrameQuad placed{.texture = quad.texture};
        Pixel anyColour = 0;
        for (size_t i = 0; i < 4; i++) {
            const Vertex& vertex = quad.corners[i];
            if (vertex.colour != lastColour) tinted = Premultiplied(lastColour = vertex.colour, tint, blend);
            placed.corners[i] = {localToFrame.Apply(vertex.position), vertex.uv, tinted};
            anyColour |= tinted;
        }
        const Rect box = BoxAround(placed);
        // Colours are premultiplied, so a quad whose four pixels are all 0 would change nothing.
        // One that fades from 0 to something is kept.
        if (anyColour == 0 || !box.Overlaps(shown) || !IsSane(placed)) continue;
        // The overlap equals the box only when the quad lies wholly inside the clip, and then it
        // needs no cutting.
        if (clips.empty() || box.Intersection(clips.back()) == box) {
            quads.push_back(placed);
        } else {
            AppendClipped(placed);
        }
    }
}

void DrawList::AppendClipped(const FrameQuad& quad) {
    Polygon polygon{.count = 4};
    std::ranges::copy(quad.corners, polygon.corners.begin());
    const Rect& clip = clips.back();
    for (int axis : {0, 1}) polygon = polygon.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);

    const auto& corners = polygon.corners;
    // Fans out from corner 0, two triangles to a quad. Five corners give (0, 1, 2, 3) and (0, 3,
    // 4, 4), the second a triangle with its last corner repeated; fewer than three give nothing.
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        const size_t last = std::min(i + 2, polygon.count - 1);
        quads.push_back({{corners[0], corners[i], corners[i + 1], corners[last]}, quad.texture});
    }
}
