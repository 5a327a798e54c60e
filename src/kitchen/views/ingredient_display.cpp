/*
 * Shows an ingredient's picture for a given upgrade level. The overloads for a record and for an
 * instance both end in the one that takes a level, which finds the sprite's address, keeps the
 * resource and passes its sprite to SetDisplaySprite. The two subclasses differ only in where that
 * sprite goes: a renderer in the world or an image on a canvas.
 */
#include "kitchen/views/ingredient_display.h"

#include "app/streaming/sprite_resource.h"
#include "content/market/ingredient_data.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "kitchen/cooking/ingredient_instance.h"

void AbstractIngredientDisplay::DisplayIngredient(const std::shared_ptr<IngredientData>& record) {
    if (!record) return;
    // The title is optional, and only this overload writes it.
    if (displayNameTitle) displayNameTitle->SetText(record->DisplayName());
    DisplayIngredient(record, record->UpgradeLevel());
}

void AbstractIngredientDisplay::DisplayIngredient(const std::shared_ptr<IngredientData>& record, int64_t level) {
    if (!record) return;
    // The member holds on to the resource while its sprite is on show. The level's data is used
    // unchecked, so the record must have data for that level.
    currentDisplaySprite =
        std::make_shared<SpriteResource>(record->GetIngredientLevelData(level)->IngredientSpriteAddress());
    SetDisplaySprite(currentDisplaySprite->Get());
}

void AbstractIngredientDisplay::DisplayIngredient(const IngredientInstance& item) {
    DisplayIngredient(item.GetIngredientData(), item.IngredientLevel());
}

void AbstractIngredientDisplay::ClearIngredient() {
    // The picture comes off the display before its resource is let go. A title keeps its text.
    SetDisplaySprite(nullptr);
    currentDisplaySprite = nullptr;
}

IngredientDisplay::IngredientDisplay(Ref<SpriteRenderer> ingredientSpriteRenderer, Ref<Text> displayNameTitle)
    : AbstractIngredientDisplay(std::move(displayNameTitle)),
      ingredientSpriteRenderer(std::move(ingredientSpriteRenderer)) {}

SpritePtr IngredientDisplay::DisplaySprite() const {
    // Reads what the renderer holds now, which includes a sprite set directly through
    // SetDisplaySprite.
    return ingredientSpriteRenderer->GetSprite();
}

void IngredientDisplay::SetDisplaySprite(SpritePtr sprite) {
    ingredientSpriteRenderer->SetSprite(std::move(sprite));
}

UIIngredientDisplay::UIIngredientDisplay(Ref<Image> ingredientImage, Ref<Text> displayNameTitle)
    : AbstractIngredientDisplay(std::move(displayNameTitle)), ingredientImage(std::move(ingredientImage)) {}

SpritePtr UIIngredientDisplay::DisplaySprite() const {
    return ingredientImage->GetSprite();
}

void UIIngredientDisplay::SetDisplaySprite(SpritePtr sprite) {
    ingredientImage->SetSprite(std::move(sprite));
}
