/*
 * Keeps three stages, each made when asked for: shaping, layout and mesh. A change drops its own
 * stage and those after it, so a new rectangle keeps the shaping. Draw first settles the scale and
 * checks the atlas, as both may call for a new mesh, and only then fetches it.
 */
#include "engine/text/text.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_mesh.h"

namespace {

/// How far the glyphs of a growing text are stretched before larger ones are drawn.
constexpr float MAX_STRETCH = 1.5f;

// The tolerance follows the first argument, so no positive scale is like the initial drawnScale of
// 0, and a first draw does not count as at rest.
bool AreAlike(float a, float b) {
    return std::abs(a - b) <= a * 1e-4f;
}

} // namespace

Text::Text(std::string text, TextStyle style, Colour colour)
    : text(std::move(text)), style(style), atlas(Engine::Local<GlyphAtlas>()), meshScale(Screen::ArtScale()) {
    SetColour(colour);
    SetRaycastTarget(false);
}

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    DropShaping();
}

void Text::SetStyle(const TextStyle& newStyle) {
    style = newStyle;
    DropShaping();
}

const TextLayout& Text::GetLayout() {
    if (!layout) layout.emplace(Shaped(), style, GetRectTransform().LocalRect());
    return *layout;
}

void Text::SetCharacterPoses(std::vector<Affine> newPoses) {
    poses = std::move(newPoses);
    SetMeshDirty();
}

float Text::PreferredWidth() {
    return TextLayout::PreferredWidth(Shaped(), style);
}

float Text::PreferredHeight(float width) {
    return TextLayout::PreferredHeight(Shaped(), style, width);
}

void Text::Draw(DrawList& list, Colour tint) {
    const Affine& placement = Object().LocalToWorld();
    const float scale = list.PixelsPerUnit(placement);
    tint.a *= GetColour().a;
    if (text.empty() || tint.a <= 0 || !std::isnormal(scale)) return;

    FollowScale(scale);
    // An atlas that started afresh has dropped the glyphs that the mesh was built from.
    if (std::exchange(atlasGeneration, atlas.Generation()) != atlas.Generation()) SetMeshDirty();
    if (AreAlike(scale, meshScale) && placement.xAxis.y == 0) {
        list.AddSnapped(GetMesh(), placement, tint);
    } else {
        list.Add(GetMesh(), placement, tint);
    }
}

/// Glyphs are drawn for the exact scale only once it has come to rest: a popup that springs open would otherwise
/// need new ones in every frame.
void Text::FollowScale(float scale) {
    const bool atRest = AreAlike(scale, std::exchange(drawnScale, scale));
    // With a mesh made for 1, a moving scale of 1.4 stretches it and 1.6 gets a new one; at rest,
    // 1.4 does too.
    if (atRest ? AreAlike(scale, meshScale) : scale <= meshScale * MAX_STRETCH) return;
    meshScale = scale;
    SetMeshDirty();
}

void Text::RectChangedStep() {
    DropLayout();
}

void Text::BuildMesh(Mesh& mesh) {
    // Alpha is left at 1 because Draw multiplies it into the tint, and it would count twice.
    BuildTextMesh({Shaped(), GetLayout(), style, GetColour().WithAlpha(1), meshScale, poses}, mesh);
}

const ShapedText& Text::Shaped() {
    if (!shaped) shaped.emplace(text, style);
    return *shaped;
}

void Text::DropShaping() {
    shaped.reset();
    DropLayout();
    SetLayoutDirty();
}

void Text::DropLayout() {
    layout.reset();
    // Poses belong to the characters of the old layout.
    poses.clear();
    layoutVersion++;
    SetMeshDirty();
}
