#pragma once

#include <span>

#include "engine/draw/mesh.h"
#include "engine/text/text_layout.h"

/// All that decides the quads of a text.
struct TextMeshSource {
    const ShapedText& text;
    const TextLayout& layout;
    const TextStyle& style;
    /// For the letters that no tag colours.
    Colour colour;
    /// Screen pixels to one unit of the text. At this scale every glyph lies exactly on pixels.
    float scale;
    /// Empty, or one for each character.
    std::span<const Affine> poses;
};

/// Replaces the mesh with the text's shadow, outline, letters and inline sprites, in that order. The mesh is good for
/// as long as the glyph atlas keeps its generation.
void BuildTextMesh(const TextMeshSource& source, Mesh& mesh);
