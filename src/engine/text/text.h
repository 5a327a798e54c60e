#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

class GlyphAtlas;

/// A label or a paragraph on a canvas; see `ParseRichText` for the tags it understands. The graphic's colour is the
/// letters' (the outline and inline sprites take only its alpha), and by default it lets the pointer through. It is
/// shaped when its text changes, laid out when its rectangle does, and drawn at the screen's own resolution.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, Colour colour = {});

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string newText);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle);

    /// Each character's quad, the bounds and the size after shrinking, in the rectangle's space. Always up to date.
    const TextLayout& GetLayout();
    /// Changes whenever the layout does.
    int LayoutVersion() const { return layoutVersion; }
    /// Moves each character of the layout by a placement of its own, until the layout next changes.
    void SetCharacterPoses(std::vector<Affine> newPoses);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list, Colour tint) override;
    void RectChangedStep() override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    const ShapedText& Shaped();
    void DropShaping();
    void DropLayout();
    void FollowScale(float scale);

    std::string text;
    TextStyle style;
    std::optional<ShapedText> shaped;
    std::optional<TextLayout> layout;
    int layoutVersion = 0;
    std::vector<Affine> poses;

    const GlyphAtlas& atlas;
    int atlasGeneration = 0;
    /// Screen pixels to the canvas pixel: what the mesh is made for, and what it was last drawn at.
    float meshScale;
    float drawnScale = 0;
};
