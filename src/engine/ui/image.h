#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

enum class ImageType {
    /// The sprite over the whole rectangle, by its nine-slice borders if it has any.
    Stretched,
    /// The sprite as large as fits without distortion, in the middle.
    KeepAspect,
    Tiled,
    /// The colour alone.
    Plain,
};

/// Which way a partly filled image grows. The round ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite or a patch of colour on a canvas. It keeps its sprite alive, and without one draws nothing unless plain.
class Image : public Graphic {
public:
    explicit Image(SpritePtr sprite = {}, ImageType type = ImageType::Stretched);
    explicit Image(Colour plainColour);

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr newSprite);
    void SetType(ImageType newType);
    /// Scales nine-slice borders and tiles.
    void SetDetailScale(float scale);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    /// How much of it shows, from 0 to 1. A nine-slice image gets shorter and keeps its ends; others are cut off.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction);

    float PreferredWidth() override { return sprite ? sprite->Size().x : 0; }
    float PreferredHeight(float /*width*/) override { return sprite ? sprite->Size().y : 0; }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Rect DrawnRect() const;
    void AddSweep(Mesh& mesh, const Rect& rect) const;

    SpritePtr sprite;
    ImageType type;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;
    float detailScale = 1;
};
