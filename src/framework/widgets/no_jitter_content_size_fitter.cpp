/*
 * Adds up the children's sizes each frame, lets each axis choose its own target from the sum, and
 * moves the rectangle towards it.
 */
#include "framework/widgets/no_jitter_content_size_fitter.h"

#include "engine/core/numbers.h"
#include "engine/core/time.h"

float NoJitterContentSizeFitter::Dimension::Fit(float current, float content) {
    switch (fit) {
        case ContentSizeType::Unconstrained: return current;
        case ContentSizeType::PreferredSize: return content;
        // Keeps the largest content so far: after 100, a content of 80 still gives 100. The first
        // call has no target yet and starts from the content itself.
        case ContentSizeType::AlwaysGrow: return target.emplace(std::max(target.value_or(content), content));
        case ContentSizeType::AlwaysShrink: return target.emplace(std::min(target.value_or(content), content));
    }
    return current;
}

void NoJitterContentSizeFitter::EnableStep() {
    childrenTransforms.clear();
    for (const auto& child : Object().Children()) childrenTransforms.push_back(child->GetComponent<RectTransform>());
}

void NoJitterContentSizeFitter::FrameStep() {
    Vec2 content{0};
    for (const auto& child : childrenTransforms) {
        if (child) content += child->Size();
    }

    RectTransform& rect = GetRectTransform();
    const Vec2 current = rect.SizeDelta();
    const Vec2 target{width.Fit(current.x, content.x), height.Fit(current.y, content.y)};
    if (target == current) return;
    // At speed 5, a frame of 0.02 seconds closes a tenth of the gap. The clamp stops a long frame
    // from overshooting.
    rect.SetSizeDelta(lerpSpeed == INSTANT ? target
                                           : Lerp(current, target, Clamp01(Time::UnscaledDeltaTime() * lerpSpeed)));
}
