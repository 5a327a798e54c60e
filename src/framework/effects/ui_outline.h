#pragma once

#include "engine/ui/graphic.h"

namespace Corvane::inline Effects {

/// Outlines the graphic on its object with offset, recoloured copies of its mesh behind it. The colour multiplies
/// the sprite's own, so it suits white shapes and dark outlines.
class UIOutline : public MeshModifier {
public:
    struct Settings {
        Colour outlineColour = {};
        Vec2 outlineSize{0};
        /// Fades the outline with the graphic's own alpha.
        bool useGraphicAlpha = true;
        /// Eight copies instead of the four diagonal ones.
        bool improveOutline = true;
    };

    explicit UIOutline(const Settings& settings) : settings(settings) {}

    Colour OutlineColour() const { return settings.outlineColour; }
    void SetOutlineColour(Colour colour);
    Vec2 OutlineSize() const { return settings.outlineSize; }
    void SetOutlineSize(Vec2 size);

    void ModifyMesh(Mesh& mesh) override;

private:
    Quad OutlineCopy(Quad quad, Vec2 offset) const;

    Settings settings;
};

} // namespace Corvane::inline Effects
