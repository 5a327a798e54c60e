/*
 * Does the work behind the chained methods of `Part` and makes the plain boxes, rows, columns and
 * grids. Size flags, growth and leaving the line all go through `ChangeElement`, which keeps one
 * `LayoutElement` on an object and then has `UpdateFit` bring the content fitter into line with
 * it. `FitToContent` ends in `UpdateFit` too, so a size can be given before or after the fitting
 * is set up.
 */
#include "app/ui_kit/part.h"

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/animation/animator_driver.h"

namespace kit {

namespace {

/// Stops the object fitting its content in the directions in which it has been given a size.
void UpdateFit(SceneObject& object) {
    const auto fitter = object.GetComponent<ContentSizeFitter>();
    const auto element = object.GetComponent<LayoutElement>();
    if (!fitter || !element) return;
    const LayoutElement::Settings& settings = element->GetSettings();
    // A fixed width leaves the height to be fitted, and the other way round. With both fixed, the
    // direction chosen here has no effect, because the next line switches the fitter off.
    fitter->SetFit(settings.fixedWidth ? Fit::Height : settings.fixedHeight ? Fit::Width : Fit::Both);
    fitter->SetEnabled(!settings.fixedWidth || !settings.fixedHeight);
}

template <class Change>
void ChangeElement(SceneObject& object, Change change) {
    auto element = object.GetComponent<LayoutElement>();
    if (!element) element = object.AddComponent<LayoutElement>();
    // Changes a copy of the present settings, so that flags from earlier calls in a chain last:
    // `Width` followed by `Height` leaves both fixed.
    LayoutElement::Settings settings = element->GetSettings();
    change(settings);
    element->SetSettings(settings);
    UpdateFit(object);
}

} // namespace

void placement::Pin(SceneObject& object, Vec2 anchor, Vec2 pivot, Vec2 offset) {
    // The size flags are left alone, so a pinned label without a size still fits its text.
    ChangeElement(object, [](auto& element) { element.ignoreLayout = true; });
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(offset);
}

void placement::Span(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Padding inset) {
    ChangeElement(object,
                  [](auto& element) { element.ignoreLayout = element.fixedWidth = element.fixedHeight = true; });
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    // Padding counts inwards, but offsets run right and up, so right and top change sign: an inset
    // of 28 left, 6 top, 28 right and 16 bottom gives {28, 16} and {-28, -6}.
    rect.SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
}

void placement::FixLength(SceneObject& object, Axis axis, float length) {
    ChangeElement(object,
                  [&](auto& element) { (axis == Axis::Horizontal ? element.fixedWidth : element.fixedHeight) = true; });
    RectTransform& rect = RectTransform::Of(object);
    // Starts from the present size, so that the other direction keeps its length.
    Vec2 size = rect.Size();
    size[int(axis)] = length;
    rect.SetSize(size);
}

void placement::Grow(SceneObject& object, float share) {
    ChangeElement(object, [&](auto& element) { element.flexible = share; });
}

void placement::FitToContent(SceneObject& object) {
    if (!object.GetComponent<ContentSizeFitter>()) object.AddComponent<ContentSizeFitter>(Fit::Both);
    UpdateFit(object);
}

void placement::Line(SceneObject& object, Axis axis, const Flow& flow, bool stretch) {
    const LinearLayout::Settings settings{flow.spacing, flow.padding, flow.align, stretch};
    // A second line on one object would undo the first at every frame, and neither would ever come to rest.
    if (const auto line = object.GetComponent<LinearLayout>()) {
        line->Reset(axis, settings);
    } else {
        object.AddComponent<LinearLayout>(axis, settings);
    }
    FitToContent(object);
}

void placement::Animate(SceneObject& object, std::string_view stateMachine) {
    Corvane::AddAnimator(object, stateMachine);
}

Node Box(Node parent, std::string name) {
    const Node box = parent->AddChild(std::move(name));
    RectTransform::Of(*box);
    return box;
}

Node Row(Node parent, std::string name, const Flow& flow) {
    return Box(parent, std::move(name)).AsRow(flow);
}

Node Column(Node parent, std::string name, const Flow& flow) {
    return Box(parent, std::move(name)).AsColumn(flow);
}

Node Grid(Node parent, std::string name, Vec2 cellSize, int columns, const Flow& flow) {
    const Node grid = Box(parent, std::move(name));
    grid->AddComponent<GridLayout>(
        GridLayout::Settings{cellSize, Vec2(flow.spacing), flow.padding, columns, flow.align});
    placement::FitToContent(*grid);
    return grid;
}

Node Spacer(Node parent, float length) {
    // The length is set both ways, as the spacer doesn't know whether it stands in a row or a
    // column. At 0 it has no size of its own and takes a share of the spare room instead.
    return Box(parent, "Spacer").Size(length, length).Grow(length > 0 ? 0 : 1);
}

} // namespace kit
