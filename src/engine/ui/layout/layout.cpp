/*
 * Decides which rectangles need a new layout and carries it out. `MarkDirty` queues the topmost
 * controller of an unbroken chain, and `RebuildNow` works down from a rectangle. Sizes are asked
 * for from below, through `WidthOf` and `HeightOf`, while rectangles are set from above, so a
 * child's controllers start from the size their parent has just given.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_system.h"

namespace {

bool HasController(const RectTransform* rect) {
    return rect && rect->Object().GetComponent<LayoutController>();
}

void RunControllers(const SceneObject& object, void (LayoutController::*step)()) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(object.Components()[i].get());
        if (controller && controller->IsEnabled()) (controller->*step)();
    }
}

} // namespace

void Layout::MarkDirty(RectTransform& rect) {
    // Climbs while the direct parent has a controller, even a disabled one. A parent without one
    // ends the climb, whatever lies above it. If neither the rectangle nor its parent has one,
    // nothing is queued.
    RectTransform* root = &rect;
    while (HasController(root->ParentRect())) root = root->ParentRect();
    if (HasController(root)) UiSystem::Get().QueueLayout(*root);
}

void Layout::RebuildNow(RectTransform& rect) {
    const SceneObject& object = rect.Object();
    RunControllers(object, &LayoutController::FitSelf);
    // Needs the final size of this rectangle, hence a second pass over the controllers.
    RunControllers(object, &LayoutController::PlaceChildren);
    for (int i = 0; i < object.ChildCount(); ++i) {
        RectTransform* child = object.Child(i).FindRectTransform();
        if (child && child->Object().IsActiveSelf()) RebuildNow(*child);
    }
}

float Layout::WidthOf(RectTransform& rect) {
    const auto element = rect.Object().GetComponent<LayoutElement>();
    // A preferred width set by hand beats the fitter. A disabled fitter does no harm below, since
    // it reports the present size.
    if (element && element->GetSettings().preferredWidth) return *element->GetSettings().preferredWidth;
    const auto fitter = rect.Object().GetComponent<ContentSizeFitter>();
    return fitter ? fitter->FittedWidth() : rect.Size().x;
}

float Layout::HeightOf(RectTransform& rect, float width) {
    const auto element = rect.Object().GetComponent<LayoutElement>();
    if (element && element->GetSettings().preferredHeight) return *element->GetSettings().preferredHeight;
    const auto fitter = rect.Object().GetComponent<ContentSizeFitter>();
    return fitter ? fitter->FittedHeight(width) : rect.Size().y;
}

bool Layout::IsInGroup(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    const auto group = parent ? parent->Object().GetComponent<LayoutGroup>() : nullptr;
    const auto element = rect.Object().GetComponent<LayoutElement>();
    // A child that ignores the layout counts as outside the group, so its own fitter may size it.
    return group && group->IsEnabled() && !(element && element->GetSettings().ignoreLayout);
}

void LayoutElement::SetSettings(const Settings& newSettings) {
    settings = newSettings;
    Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::SetPreferredWidth(float width) {
    settings.preferredWidth = width;
    Layout::MarkDirty(GetRectTransform());
}
