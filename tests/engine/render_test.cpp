/*
 * Checks the renderer from the batcher and the bilinear sampler up to whole frames, and PNG files
 * besides. Most compositor tests fill a DrawList, paint it into a frame of 200 by 200 pixels and
 * compare single pixels or the set of colours. Draw lists measure y upwards while bitmap rows
 * count from the top, so y = 10 is looked up in row 190. Random scenes use fixed seeds, so that a
 * failure comes back on the next run.
 */
#include <set>

#include "engine/core/files.h"
#include "engine/render/batcher.h"
#include "engine/render/compositor.h"
#include "engine/render/spans.h"
#include "support/engine_fixture.h"
#include "test_art.h"

namespace {

constexpr int SIDE = 200;
constexpr Pixel BLACK = 0xff000000, WHITE = 0xffffffff, RED = 0xffff0000, GREEN = 0xff00ff00, BLUE = 0xff0000ff;

DrawList EmptyList() {
    DrawList list;
    list.Begin(SIDE, SIDE, Colour::Black());
    return list;
}

// Paints with a new compositor, so nothing kept from an earlier frame can slip into the result.
Bitmap Painted(const DrawList& list, float artScale = 1) {
    Compositor compositor;
    compositor.Draw(list, artScale);
    return compositor.Frame();
}

std::set<Pixel> ColoursOf(const Bitmap& bitmap) {
    // Row(Height()) is the end just past the last row, so the range takes in the pixels of every
    // row.
    return {bitmap.Row(0), bitmap.Row(bitmap.Height())};
}

Mesh MeshOf(const Sprite& sprite) {
    Mesh mesh;
    mesh.AddSprite(sprite, sprite.PixelBounds());
    return mesh;
}

/// Sprites of several textures thrown about the frame, of which `Stir` changes a few.
class Clutter {
public:
    Clutter() {
        for (Pixel colour : {RED, GREEN, BLUE}) {
            // Leaves every third block of 3 by 5 pixels clear: (0, 0) gives 0 and is empty, (3, 0)
            // gives 1 and is painted.
            sprites.push_back(PaintSprite(40, 30, [=](int x, int y) { return (x / 3 + y / 5) % 3 ? colour : 0; }));
        }
        for (Piece& piece : pieces) piece = RandomPiece();
    }

    // Each call of Any picks a piece anew, so up to five change: one is placed afresh, one fades,
    // one changes its art and two trade places in the drawing order.
    void Stir() {
        Any() = RandomPiece();
        Any().tint.a = chance.Range(0.0f, 1.0f);
        Any().sprite = chance.Range(0, 3);
        std::swap(Any(), Any());
    }

    DrawList List() const {
        DrawList list = EmptyList();
        for (const Piece& piece : pieces) list.Add(MeshOf(*sprites[piece.sprite]), piece.placement, piece.tint);
        return list;
    }

private:
    struct Piece {
        int sprite = 0;
        Affine placement;
        Colour tint;
    };

    Piece RandomPiece() {
        const Vec2 position{chance.Range(-10.0f, 210.0f), chance.Range(-10.0f, 210.0f)};
        const Vec2 scale{chance.Range(-1.2f, 1.2f), chance.Range(0.1f, 1.2f)};
        return {chance.Range(0, 3), Affine::From(position, chance.Range(0.0f, 360.0f), scale), {}};
    }
    // Relies on an integer Range leaving out its upper bound, as an index equal to size() would be
    // out of bounds.
    Piece& Any() { return pieces[chance.Range(0, int(pieces.size()))]; }

    RandomGenerator chance{7};
    std::vector<SpritePtr> sprites;
    std::array<Piece, 40> pieces;
};

TEST(Compositor, TranslucentPiecesMeetWithoutGapsOrOverlaps) {
    const SpritePtr sprite = PlainSprite(30, 30, WHITE, {9, 7, 11, 5});
    for (const float degrees : {0.0f, 17.0f, 45.0f, 180.0f}) {
        for (const bool clipped : {false, true}) {
            SCOPED_TRACE(Format("{0} degrees, clipped {1}", degrees, clipped));
            Mesh mesh;
            // Both meshes end at x = 3.3, an edge that falls between pixels. A gap along it would
            // show darker than one layer, and an overlap lighter.
            mesh.AddSlicedSprite(*sprite, {{-300, -300}, {3.3f, 300}}, {}, 2.7f);
            mesh.AddTiledSprite(*sprite, {{3.3f, -300}, {300, 300}}, {}, 0.77f);
            DrawList list = EmptyList();
            if (clipped) list.PushClip({{0, 0}, {SIDE, SIDE}}, {});
            // 0.9 * 300 = 270 reaches past the frame's corners, about 142 away, at every angle.
            // White at half alpha over black is 0xff808080 wherever exactly one layer lies.
            list.Add(mesh, Affine::From({100.5f, 100.25f}, degrees, {0.9f, 0.9f}), Colour::White().WithAlpha(0.5f));
            EXPECT_EQ(ColoursOf(Painted(list)), std::set<Pixel>{0xff808080});
        }
    }
}

TEST(Compositor, ShowsASpriteAtItsOwnSizeExactlyAndUpright) {
    // Red tells the column and green the row, at most 21 * 9 = 189 and 13 * 13 = 169, while blue
    // flips from pixel to pixel and would show any blur.
    const auto pattern = [](int x, int y) { return BLACK | x * 9 << 16 | y * 13 << 8 | (x + y) % 2 * 255; };
    const SpritePtr sprite = PaintSprite(22, 14, pattern);
    DrawList list = EmptyList();
    list.Add(MeshOf(*sprite), Affine::From({11, SIDE - 7}, 0, {1, 1}));
    const Bitmap frame = Painted(list);
    // Goes one row and one column too far to see that nothing spills over the edge.
    for (int y = 0; y < 15; y++) {
        for (int x = 0; x < 23; x++) ASSERT_EQ(frame.At(x, y), x < 22 && y < 14 ? pattern(x, y) : BLACK);
    }
}

TEST(Compositor, FineDetailAveragesOutWhenDrawnSmall) {
    const SpritePtr checks = PaintSprite(240, 240, [](int x, int y) { return (x + y) % 2 ? WHITE : BLACK; });
    struct Case {
        float artScale, drawnScale;
    };
    for (const Case c : {Case{1, 0.2f}, Case{1, 0.33f}, Case{0.5f, 0.5f}}) {
        DrawList list = EmptyList();
        list.Add(MeshOf(*checks), Affine::From({100, 100}, 0, Vec2(c.drawnScale)));
        const Bitmap frame = Painted(list, c.artScale);
        // Half white and half black average to about 128, where picking single pixels would give 0
        // or 255. At 0.2 the sprite spans 76 to 124, so these columns lie inside it.
        for (int x = 85; x < 115; x++) ASSERT_NEAR(frame.At(x, 100) & 0xff, 128, 4) << c.drawnScale;
    }
}

TEST(Compositor, ClipsNestAndAdditiveLightSaturates) {
    Mesh all;
    all.AddRect({{0, 0}, {SIDE, SIDE}});
    DrawList list = EmptyList();
    list.PushClip({{0, 0}, {100, SIDE}}, {});
    // Only the part shared with the outer clip counts: x from 50 to 100 and y from 0 to 100.
    list.PushClip({{50, 0}, {150, 100}}, {});
    list.Add(all, {}, Colour::Hex(0xc00040));
    list.PopClip();
    list.Add(all, {}, Colour::Hex(0xc00040), Blend::Additive);
    const Bitmap frame = Painted(list);
    // Both layers meet here: 0xc0 + 0xc0 stops at 0xff, and 0x40 + 0x40 makes 0x80. The next two
    // pixels lie left of and above the inner clip, where black took only the additive layer.
    EXPECT_EQ(frame.At(50, 100), 0xffff0080);
    EXPECT_EQ(frame.At(49, 100), 0xffc00040);
    EXPECT_EQ(frame.At(99, 99), 0xffc00040);
    EXPECT_EQ(frame.At(100, 100), BLACK);
}

TEST(Compositor, RepaintingOnlyChangesGivesTheSamePictureAsRepaintingAll) {
    Clutter clutter;
    Compositor kept;
    for (int frame = 0; frame < 30; frame++) {
        clutter.Stir();
        kept.Draw(clutter.List(), 1);
        ASSERT_TRUE(kept.Frame() == Painted(clutter.List())) << "frame " << frame;
    }
    // Draw returns what it repainted, which is nothing for a list equal to the last.
    EXPECT_TRUE(kept.Draw(clutter.List(), 1).empty());
}

TEST(Compositor, SurvivesWildPlacementsAndUnreadableArt) {
    EngineFixture engine;
    const SpritePtr sprite = PlainSprite(8, 8, RED);
    auto lost =
        std::make_shared<Texture>("lost", Vec2(8), std::vector<Texture::Rendition>{{1, [] { return Bitmap(); }}});
    DrawList list = EmptyList();
    for (const float scale : {0.0f, 1e-9f, 1e-3f, 1e5f, 1e30f, NAN, INFINITY}) {
        list.Add(MeshOf(*sprite), Affine::From({100.5f, 100.5f}, 30, {scale, 1}));
    }
    list.Add(MeshOf(Sprite("lost", lost, {{0, 0}, {8, 8}})), Affine::From({10, 10}, 0, {1, 1}));
    EXPECT_EQ(Painted(list).At(10, SIDE - 10), BLACK);
    EXPECT_EQ(engine.log.Count("texture lost"), 1);
}

TEST(Compositor, LetsGoOfIdleArtOnlyWhenItNeedsTheRoom) {
    std::array<int, 3> loads{};
    const auto bigSprite = [](int& count) {
        const Texture::Rendition pixels{1, [&count] { return count++, Bitmap(500, 500, RED); }};
        return Sprite("big", std::make_shared<Texture>("big", Vec2(500), std::vector{pixels}), {{0, 0}, {500, 500}});
    };
    const std::array sprites{bigSprite(loads[0]), bigSprite(loads[1]), bigSprite(loads[2])};
    Compositor compositor;
    for (const int shown : {0, 1, 0, 2, 0, 1}) {
        DrawList list = EmptyList();
        list.Add(MeshOf(sprites[shown]), {});
        for (int frame = 0; frame < 30; frame++) compositor.Draw(list, 1);
        EXPECT_EQ(compositor.Frame().At(100, 100), RED);
    }
    // There is room for two. When 2 comes, 1 has been idle longest and goes, so it loads again at
    // the end, while 0 is kept through its pauses.
    EXPECT_EQ(loads, (std::array{1, 2, 1}));
}

/// Bilinear filtering one channel at a time, in 256ths, as the renderer promises it.
Pixel FilteredAt(const Bitmap& bitmap, int32_t x, int32_t y) {
    // Places are in 65536ths of a pixel. Stopping one step short of the last pixel keeps left + 1
    // inside: a width of 48 gives a left of at most 46.
    x = std::clamp(x, 0, ((bitmap.Width() - 1) << 16) - 1);
    y = std::clamp(y, 0, ((bitmap.Height() - 1) << 16) - 1);
    const int left = x >> 16, top = y >> 16;
    const uint32_t across = (x >> 8) & 0xff, down = (y >> 8) & 0xff;
    const auto mix = [](uint32_t from, uint32_t to, uint32_t share) {
        // The shares add up to 256, and 128 rounds to the nearest: halfway from 0 to 255 gives
        // 32768 >> 8 = 128.
        return (from * (256 - share) + to * share + 128) >> 8;
    };
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](int dx, int dy) { return (bitmap.At(left + dx, top + dy) >> shift) & 0xff; };
        result |= mix(mix(channel(0, 0), channel(1, 0), across), mix(channel(0, 1), channel(1, 1), across), down)
                  << shift;
    }
    return result;
}

TEST(Spans, SamplesAsBilinearFilteringDoesAtAnyStepAndPastTheEdges) {
    constexpr int32_t ONE = 1 << 16;
    // Flat on the left, as most art is, and noisy on the right.
    RandomGenerator chance(3);
    Bitmap bitmap(48, 5);
    for (int y = 0; y < bitmap.Height(); y++) {
        for (int x = 0; x < bitmap.Width(); x++)
            bitmap.Row(y)[x] = x < 16 ? RED : Pixel(chance.Range(0, 1 << 30)) * 4 + 1;
    }
    for (const spans::Walk walk : {spans::Walk{0, 0, ONE, 0}, spans::Walk{ONE / 4, ONE * 3 / 2, ONE, 0},
                                   spans::Walk{ONE * 30 + 77, ONE * 3 + 5, ONE, 0}, spans::Walk{ONE * 40, ONE, ONE, 0},
                                   spans::Walk{-ONE / 2, -ONE, ONE, 0}, spans::Walk{ONE * 2, ONE, ONE / 3, ONE / 9},
                                   spans::Walk{ONE * 47, ONE * 4, -ONE * 3 / 2, 0}}) {
        for (const int count : {1, 13, 16}) {
            SCOPED_TRACE(Format("from {0},{1} by {2},{3}, {4} samples", walk.x, walk.y, walk.stepX, walk.stepY, count));
            // The three spare pixels leave room for rounding up to a multiple of four, as 13 to
            // 16; only the first count are compared.
            std::vector<Pixel> samples(count + 3);
            spans::Sample(samples.data(), count, bitmap, walk);
            for (int i = 0; i < count; i++) {
                EXPECT_EQ(samples[i], FilteredAt(bitmap, walk.x + i * walk.stepX, walk.y + i * walk.stepY)) << i;
            }
        }
    }
}

TEST(Batcher, MergesQuadsButNeverReordersOnesThatOverlap) {
    const Clutter clutter;
    const DrawList list = clutter.List();
    Batcher batcher;
    std::vector<uint32_t> order;
    for (const Batcher::Batch& batch : batcher.Group(list)) {
        for (uint32_t quad : batch.quads) {
            EXPECT_EQ(list.Quads()[quad].texture, batch.texture);
            for (uint32_t earlier : order) {
                const bool overlap =
                    !Intersection(list.Quads()[earlier].Bounds(), list.Quads()[quad].Bounds()).IsEmpty();
                // Quad numbers follow the drawing order, so a higher one may come earlier only if
                // the two do not touch.
                EXPECT_FALSE(overlap && earlier > quad);
            }
            order.push_back(quad);
        }
    }
    EXPECT_EQ(order.size(), list.Quads().size());

    const SpritePtr plate = PlainSprite(20, 20, WHITE), dish = PlainSprite(10, 10, RED);
    DrawList row = EmptyList();
    // Each dish lies on its plate, but the pairs are 48 apart, so all plates can go first and then
    // all dishes.
    for (int i = 0; i < 4; i++) {
        for (const auto& sprite : {plate, dish}) row.Add(MeshOf(*sprite), Affine::From({25 + 48 * i, 50}, 0, {1, 1}));
    }
    EXPECT_EQ(batcher.Group(row).size(), 2u);

    // Icons that only lie beside each other, as in a recipe's line of ingredients and signs.
    DrawList line = EmptyList();
    for (int i = 0; i < 8; i++) line.Add(MeshOf(i % 2 ? *dish : *plate), Affine::From({15 + 21 * i, 50}, 0, {1, 1}));
    EXPECT_EQ(batcher.Group(line).size(), 2u);
}

TEST(Bitmap, SurvivesThePngRoundTripAndRefusesATornFile) {
    const TemporaryFolder folder;
    Bitmap bitmap(3, 2, 0x80402000);
    bitmap.Row(1)[2] = BLUE;
    bitmap.Row(0)[1] = 0;
    ASSERT_TRUE(bitmap.SavePng(folder / "a.png"));
    EXPECT_TRUE(Bitmap::LoadPng(folder / "a.png") == bitmap);
    // 60 bytes hold the PNG signature and header, so only what follows them is torn.
    EXPECT_TRUE(Bitmap::DecodePng(Files::Read(folder / "a.png")->substr(0, 60)).IsEmpty());
    EXPECT_TRUE(Bitmap::LoadPng(folder / "missing.png").IsEmpty());
}

} // namespace
