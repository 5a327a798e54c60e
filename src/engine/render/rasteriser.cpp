#include "engine/render/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/scaled_texture.h"
#include "engine/render/spans.h"

namespace {

using Corner = FrameQuad::Corner;

/// Runs are sampled in pieces of this many pixels, which stay in the fastest cache.
constexpr int PIECE = 256;
/// A sprite this large, in pixels, is moved to the nearest pixel so that it can be copied. Smaller ones are worth
/// filtering: they are what drifts and bobs.
constexpr double LARGE_AREA = 256 * 256;

/// A value that changes evenly across the frame.
struct Plane {
    Plane() = default;
    /// Through the values `va`, `vb` and `vc` at three corners that are not in line.
    Plane(Vec2 a, Vec2 b, Vec2 c, double va, double vb, double vc) {
        double area = TwiceArea(a, b, c);
        perX = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / area;
        perY = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / area;
        origin = va + (0.5 - a.x) * perX + (0.5 - a.y) * perY;
    }

    static double TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
        return double{b.x - a.x} * (c.y - a.y) - double{c.x - a.x} * (b.y - a.y);
    }

    /// At the centre of a pixel.
    double At(double x, double y) const { return origin + x * perX + y * perY; }

    double origin = 0, perX = 0, perY = 0;
};

int32_t ToFixed(double value) {
    return static_cast<int32_t>(std::lrint(std::clamp(value, -16000.0, 16000.0) * 65536));
}

/// The first pixel whose centre is at or beyond `coordinate`, kept within 0 to `limit`.
int FirstCentre(double coordinate, int limit) {
    double clamped = std::clamp(coordinate - 0.5, 0.0, static_cast<double>(limit));
    int whole = static_cast<int>(clamped);
    return whole + (whole < clamped);
}

/// A triangle or parallelogram, over which texture coordinates and colour are planes.
class Face {
public:
    Face(std::span<const Corner> corners, ScaledTexture* texture, Bitmap& frame);

    void Paint(const PixelRect& area) const;

private:
    struct Edge {
        double top, bottom, xAtTop, slope;
    };

    void ChooseSampling(std::span<const Corner> corners, ScaledTexture& texture);
    bool TryCopying(const Plane& x, const Plane& y, double area);
    void PaintRun(int y, int start, int left, int right) const;
    Pixel ColourAt(int x, int y) const;

    Bitmap& frame;
    PixelRect bounds;
    std::array<Edge, 4> edges{};
    size_t edgeCount = 0;

    Pixel colour;
    bool shaded = false;
    std::array<Plane, 4> channels;

    const Bitmap* source = nullptr;
    Plane sourceX, sourceY;
    bool copies = false;
    int copyOffsetX = 0, copyOffsetY = 0;
};

Face::Face(std::span<const Corner> corners, ScaledTexture* texture, Bitmap& frame)
    : frame(frame), colour(corners[0].colour) {
    const Corner &a = corners[0], &b = corners[1], &c = corners[2];
    if (std::abs(Plane::TwiceArea(a.position, b.position, c.position)) < 1e-6) return;

    bounds = {frame.Width(), frame.Height(), 0, 0};
    for (size_t i = 0; i < corners.size(); i++) {
        Vec2 from = corners[i].position, to = corners[(i + 1) % corners.size()].position;
        int x = FirstCentre(from.x, frame.Width()), y = FirstCentre(from.y, frame.Height());
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                  std::max(bounds.bottom, y)};
        // Always worked out from the top, so that both faces of a shared edge agree to the last bit.
        if (from.y > to.y) std::swap(from, to);
        if (from.y < to.y) edges[edgeCount++] = {from.y, to.y, from.x, double{to.x - from.x} / (to.y - from.y)};
    }

    shaded = a.colour != b.colour || a.colour != c.colour;
    for (int i = 0; shaded && i < 4; i++) {
        auto channel = [&](const Corner& corner) { return (corner.colour >> (8 * i)) & 0xff; };
        channels[i] = Plane(a.position, b.position, c.position, channel(a), channel(b), channel(c));
    }
    if (texture) ChooseSampling(corners, *texture);
}

void Face::ChooseSampling(std::span<const Corner> corners, ScaledTexture& texture) {
    const Corner &a = corners[0], &b = corners[1], &c = corners[2];
    auto aimAt = [&](const Bitmap& bitmap) {
        double width = bitmap.Width(), height = bitmap.Height();
        source = &bitmap;
        sourceX =
            Plane(a.position, b.position, c.position, a.uv.x * width - 0.5, b.uv.x * width - 0.5, c.uv.x * width - 0.5);
        sourceY = Plane(a.position, b.position, c.position, a.uv.y * height - 0.5, b.uv.y * height - 0.5,
                        c.uv.y * height - 0.5);
    };
    aimAt(texture.Full());
    if (TryCopying(sourceX, sourceY, std::abs(Plane::TwiceArea(a.position, b.position, c.position)))) return;

    // The lesser of the two, or the squeezed middle of a nine-slice would blur its long side.
    aimAt(texture.LevelFor(std::min(std::hypot(sourceX.perX, sourceY.perX), std::hypot(sourceX.perY, sourceY.perY))));
}

bool Face::TryCopying(const Plane& x, const Plane& y, double area) {
    double width = bounds.Width(), height = bounds.Height();
    double drift = std::max(std::abs(x.perX - 1) * width + std::abs(x.perY) * height,
                            std::abs(y.perY - 1) * height + std::abs(y.perX) * width);
    bool large = area >= LARGE_AREA;
    if (bounds.IsEmpty() || drift > (large ? 0.75 : 0.125)) return false;

    double middleX = bounds.left + width / 2, middleY = bounds.top + height / 2;
    double offsetX = x.At(middleX, middleY) - middleX, offsetY = y.At(middleX, middleY) - middleY;
    // Not at exactly a half, where a centred sprite of odd size sits and would flicker between two pixels.
    copyOffsetX = static_cast<int>(std::floor(offsetX + 0.51));
    copyOffsetY = static_cast<int>(std::floor(offsetY + 0.51));
    bool aligned = std::abs(offsetX - copyOffsetX) < 0.06 && std::abs(offsetY - copyOffsetY) < 0.06;
    bool inside = bounds.left + copyOffsetX >= 0 && bounds.right + copyOffsetX <= source->Width() &&
                  bounds.top + copyOffsetY >= 0 && bounds.bottom + copyOffsetY <= source->Height();
    copies = inside && (large || aligned);
    return copies;
}

void Face::Paint(const PixelRect& area) const {
    const PixelRect visible = Intersection(area, bounds);
    if (visible.IsEmpty()) return;
    for (int y = visible.top; y < visible.bottom; y++) {
        double centre = y + 0.5;
        double from = std::numeric_limits<double>::max(), to = -from;
        for (const Edge& edge : std::span(edges.data(), edgeCount)) {
            if (centre < edge.top || centre >= edge.bottom) continue;
            double x = edge.xAtTop + (centre - edge.top) * edge.slope;
            from = std::min(from, x);
            to = std::max(to, x);
        }
        int start = FirstCentre(from, frame.Width());
        int left = std::max(start, visible.left), right = std::min(FirstCentre(to, frame.Width()), visible.right);
        if (left < right) PaintRun(y, start, left, right);
    }
}

/// `start` is where the whole row of the face begins; stepping from there makes the result independent of `left`.
void Face::PaintRun(int y, int start, int left, int right) const {
    Pixel* row = frame.Row(y);
    if (!source && (!shaded || std::ranges::all_of(channels, [](const Plane& p) { return p.perX == 0; }))) {
        spans::Fill(row + left, right - left, ColourAt(left, y));
        return;
    }
    Pixel samples[PIECE + 3];
    for (int x = left; x < right; x += PIECE) {
        int count = std::min(PIECE, right - x);
        const Pixel* pixels = samples;
        if (copies) {
            pixels = source->Row(y + copyOffsetY) + x + copyOffsetX;
        } else if (source) {
            int32_t stepX = ToFixed(sourceX.perX), stepY = ToFixed(sourceY.perX);
            int64_t steps = x - start;
            spans::Sample(samples, count, *source,
                          {static_cast<int32_t>(ToFixed(sourceX.At(start, y)) + steps * stepX),
                           static_cast<int32_t>(ToFixed(sourceY.At(start, y)) + steps * stepY), stepX, stepY});
        } else {
            std::fill_n(samples, count, spans::WHITE);
        }

        if (!shaded) spans::Blend(row + x, pixels, count, colour);
        for (int i = 0; shaded && i < count; i++) spans::Blend(row + x + i, pixels + i, 1, ColourAt(x + i, y));
    }
}

Pixel Face::ColourAt(int x, int y) const {
    if (!shaded) return colour;
    Pixel result = 0;
    for (int i = 0; i < 4; i++) {
        result |= static_cast<Pixel>(std::clamp(channels[i].At(x, y) + 0.5, 0.0, 255.0)) << (8 * i);
    }
    return result;
}

/// Whether the fourth corner lies on the planes through the other three.
bool IsFlat(const FrameQuad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    auto closes = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d, float tolerance) {
        return std::abs(a.x + c.x - b.x - d.x) < tolerance && std::abs(a.y + c.y - b.y - d.y) < tolerance;
    };
    return ((a.colour == b.colour && c.colour == d.colour) || (a.colour == d.colour && b.colour == c.colour)) &&
           closes(a.position, b.position, c.position, d.position, 0.01f) && closes(a.uv, b.uv, c.uv, d.uv, 1e-5f);
}

} // namespace

void Rasterise(const FrameQuad& quad, ScaledTexture* texture, Bitmap& frame, std::span<const PixelRect> areas) {
    auto paint = [&](std::span<const Corner> corners) {
        const Face face(corners, texture, frame);
        for (const PixelRect& area : areas) face.Paint(area);
    };
    const auto& [a, b, c, d] = quad.corners;
    if (IsFlat(quad)) {
        paint(quad.corners);
    } else {
        paint(std::array{a, b, c});
        paint(std::array{a, c, d});
    }
}
