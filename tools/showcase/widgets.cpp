/*
 * Each helper makes a child through AddBox, gives it a size and adds the components on top, so
 * callers nest widgets by passing one's object as the next one's parent. Rows and panels also get
 * a layout that places their children.
 */
#include "showcase/widgets.h"

#include "engine/assets/assets.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace showcase {

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& box = *parent.AddChild(std::move(name));
    RectTransform::Of(box).SetSize(size);
    return box;
}

Ref<Image> AddImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 size) {
    return AddBox(parent, std::move(name), size).AddComponent<Image>(Assets::FindSprite(sprite));
}

Ref<Text> AddText(SceneObject& parent, std::string text, Vec2 size, TextStyle style, Colour colour) {
    return AddBox(parent, "Text", size).AddComponent<Text>(std::move(text), style, colour);
}

SceneObject& AddRow(SceneObject& parent, float height) {
    SceneObject& row = AddBox(parent, "Row", {480, height});
    row.AddComponent<LinearLayout>(Axis::Horizontal, LinearLayout::Settings{.spacing = 12});
    return row;
}

// `side` serves as both anchor and pivot, so the panel's own edge meets the same edge of the
// canvas: with 1, right edge on right edge. The offset then moves it 12 inwards.
SceneObject& AddPanel(SceneObject& canvas, std::string name, float side) {
    SceneObject& panel = AddImage(canvas, std::move(name), "atlas_ui/Panel", {560, 100})->Object();
    RectTransform& rect = RectTransform::Of(panel);
    rect.SetAnchors({side, 0.5f}, {side, 0.5f});
    rect.SetPivot({side, 0.5f});
    rect.SetAnchoredPosition({side > 0 ? -12 : 12, 0});
    panel.AddComponent<LinearLayout>(Axis::Vertical, LinearLayout::Settings{.spacing = 12, .padding = {40, 48}});
    // Replaces the starting height of 100, so it follows the children added later.
    panel.AddComponent<ContentSizeFitter>(Fit::Height);
    return panel;
}

} // namespace showcase
