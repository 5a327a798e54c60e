/*
 * Builds the row of pictures in code: a root object, a row inside it, and the templates that the
 * display instantiates into that row. A component on the root measures the row, scales it down if
 * it is too wide, and gives the root the resulting width, so that whatever surrounds the root sees
 * the size as drawn.
 */
#include "kitchen/recipes/recipe_instruction_layout.h"

#include <algorithm>

#include "app/ui_kit/kit.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"

namespace {

/// Scales a row down to the width that it may have, and gives its own object the width that results.
class ShrinkRow : public Component {
public:
    ShrinkRow(kit::Node row, float widest) : row(row), widest(widest) {}

    void LateStep() override {
        // Cleared views stay until the end of the frame.
        for (const auto& view : row->Children()) view->SetActive(!view->IsDoomed());
        // With a natural width of 400 and a widest of 300 the row is scaled by 0.75 and the root
        // becomes 300 wide. At 200 the scale is 1 and the root is 200 wide.
        const float natural = row->GetComponent<ContentSizeFitter>()->FittedWidth();
        // Nothing is laid out again while the width stays the same. The initial -1 matches no real
        // width, so the first pass always applies.
        if (natural == std::exchange(fittedTo, natural)) return;
        row.Scaled(natural > widest ? widest / natural : 1);
        kit::Node(Object()).Width(std::min(natural, widest));
    }

private:
    kit::Node row;
    float widest;
    float fittedTo = -1;
};

Ref<Image> AsPicture(kit::Node root, float width, float height, std::string_view sprite = {}) {
    return kit::Picture(root.Size(width, height), "Picture", sprite).Fill();
}

Template<SceneObject> SymbolTemplate(const std::string& name, float width, float height) {
    // Captures by value, because the function runs later, at each instantiation, when the
    // arguments are gone. "Plus" leads to the sprite "atlas_hud/Recipe_Plus".
    return {name, [=](Ref<SceneObject> root) {
                AsPicture(root, width, height, "atlas_hud/Recipe_" + name);
                return root;
            }};
}

template <class Display>
Template<Display> PictureTemplate(std::string name, float size) {
    // The display sits on the root and draws into the picture below it. It is also what
    // instantiating returns, so the caller can fill it at once.
    return {std::move(name),
            [size](Ref<SceneObject> root) { return root->AddComponent<Display>(AsPicture(root, size, size)); }};
}

} // namespace

kit::Part<RecipeInstructionDisplay> BuildRecipeInstruction(kit::Node parent, std::string name, float pictureSize,
                                                           float widest) {
    // The square is just a start: ShrinkRow replaces the width, while the height stays at one
    // picture.
    const kit::Node root = kit::Box(parent, std::move(name)).Size(pictureSize, pictureSize);
    const kit::Node row = kit::Row(root, "Views", {.spacing = pictureSize / 16}).CentredAt(kit::CENTRE);
    root->AddComponent<ShrinkRow>(row, widest);

    // For pictures of 64 the symbols are 25.6 square and the gaps 4. The divider is as narrow as a
    // symbol but as tall as a picture.
    const float symbol = pictureSize * 0.4f;
    return root->AddComponent<RecipeInstructionDisplay>(RecipeInstructionDisplay::Parts{
        .recipeParent = row,
        .plusTemplate = SymbolTemplate("Plus", symbol, symbol),
        .arrowTemplate = SymbolTemplate("Arrow", symbol, symbol),
        .equalsTemplate = SymbolTemplate("Equals", symbol, symbol),
        .stepDividerTemplate = SymbolTemplate("Divider", symbol, pictureSize),
        .ingredientDisplayTemplate = PictureTemplate<UIIngredientDisplay>("Ingredient", pictureSize),
        .applianceDisplayTemplate = PictureTemplate<UIApplianceDisplay>("Appliance", pictureSize)});
}
