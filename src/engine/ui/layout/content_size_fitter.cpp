/*
 * Finds the size an object's content asks for, from its layout group if it has one, else its
 * graphic, else 0, and holds it within the limits. Parent groups query the same methods while
 * measuring, so these change nothing; `FitSelf` alone writes the size.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"

void ContentSizeFitter::SetFit(Fit newFit) {
    fit = newFit;
    MarkDirty();
}

void ContentSizeFitter::SetLimits(Vec2 newSmallest, Vec2 newLargest) {
    smallest = newSmallest;
    // Raised to the smallest where it is less, because `std::clamp` needs ordered bounds: 100 and
    // 50 become 100 and 100.
    largest = glm::max(newSmallest, newLargest);
    MarkDirty();
}

float ContentSizeFitter::FittedWidth() const {
    if (!FitsWidth()) return GetRectTransform().Size().x;
    const auto group = Object().GetComponent<LayoutGroup>();
    const auto graphic = Object().GetComponent<Graphic>();
    const float content = group ? group->PreferredWidth() : graphic ? graphic->PreferredWidth() : 0;
    return std::clamp(content, smallest.x, largest.x);
}

float ContentSizeFitter::FittedHeight(float width) const {
    if (fit == Fit::Width || !IsEnabled()) return GetRectTransform().Size().y;
    const auto group = Object().GetComponent<LayoutGroup>();
    const auto graphic = Object().GetComponent<Graphic>();
    const float content = group ? group->PreferredHeight(width) : graphic ? graphic->PreferredHeight(width) : 0;
    return std::clamp(content, smallest.y, largest.y);
}

void ContentSizeFitter::FitSelf() {
    RectTransform& rect = GetRectTransform();
    // A group has asked for the fitted size already, and has the last word.
    if (Layout::IsInGroup(rect)) return;
    // Width goes first, as the height of wrapped content depends on it.
    const float width = FittedWidth();
    rect.SetSize({width, FittedHeight(width)});
}
