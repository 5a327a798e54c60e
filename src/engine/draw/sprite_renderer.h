#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(SpritePtr sprite = nullptr, int sortingOrder = 0);

    const SpritePtr& GetSprite() const { return sprite; }
    /// With no sprite nothing is drawn.
    void SetSprite(SpritePtr newSprite);
    Colour GetColour() const { return colour; }
    void SetColour(Colour newColour) { colour = newColour; }
    void SetBlend(Blend newBlend) { blend = newBlend; }

    /// Stretches the sprite's nine slices to `size`, in world units.
    void SetSliced(Vec2 size);
    /// Repeats the sprite over `size`, in world units.
    void SetTiled(Vec2 size);

    /// In the object's own space.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;

private:
    enum class Mode { Simple, Sliced, Tiled };

    void BuildMesh();

    SpritePtr sprite;
    Colour colour;
    Blend blend = Blend::Normal;
    Mode mode = Mode::Simple;
    Vec2 size;
    /// Empty until it is needed, and again after every change.
    Mesh mesh;
};
