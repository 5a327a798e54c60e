#pragma once

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

class Image;
class IngredientData;
class IngredientInstance;
class SpriteRenderer;
class SpriteResource;
class Text;

/// Shows an ingredient as it looks at one upgrade level, with its name where there is a title for it.
class AbstractIngredientDisplay : public Component {
public:
    explicit AbstractIngredientDisplay(Ref<Text> displayNameTitle) : displayNameTitle(std::move(displayNameTitle)) {}

    /// At the player's level. No record changes nothing.
    void DisplayIngredient(const std::shared_ptr<IngredientData>& record);
    /// Leaves the title as it is.
    void DisplayIngredient(const std::shared_ptr<IngredientData>& record, int64_t level);
    void DisplayIngredient(const IngredientInstance& item);
    void ClearIngredient();

    virtual SpritePtr DisplaySprite() const = 0;
    virtual void SetDisplaySprite(SpritePtr sprite) = 0;

    /// For a button's click.
    void HandleIngredientDisplaySelected() { OnIngredientDisplaySelected(*this); }
    Event<AbstractIngredientDisplay&> OnIngredientDisplaySelected;

private:
    Ref<Text> displayNameTitle;
    std::shared_ptr<SpriteResource> currentDisplaySprite;
};

/// An ingredient in the world.
class IngredientDisplay : public AbstractIngredientDisplay {
public:
    explicit IngredientDisplay(Ref<SpriteRenderer> ingredientSpriteRenderer, Ref<Text> displayNameTitle = {});

    SpritePtr DisplaySprite() const override;
    void SetDisplaySprite(SpritePtr sprite) override;

private:
    Ref<SpriteRenderer> ingredientSpriteRenderer;
};

/// An ingredient on a canvas.
class UIIngredientDisplay : public AbstractIngredientDisplay {
public:
    explicit UIIngredientDisplay(Ref<Image> ingredientImage, Ref<Text> displayNameTitle = {});

    const Ref<Image>& IngredientImage() const { return ingredientImage; }
    SpritePtr DisplaySprite() const override;
    void SetDisplaySprite(SpritePtr sprite) override;

private:
    Ref<Image> ingredientImage;
};
