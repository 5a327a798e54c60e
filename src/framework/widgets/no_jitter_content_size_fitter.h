#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

/// Sizes its rectangle to the sum of its children's sizes, easing there instead of snapping. It measures the children
/// that it had when it was enabled.
class NoJitterContentSizeFitter : public UiComponent {
public:
    /// The last two remember their extreme for as long as the component lives.
    enum class ContentSizeType { Unconstrained, PreferredSize, AlwaysGrow, AlwaysShrink };
    static constexpr float INSTANT = -1;

    /// `lerpSpeed` times a frame's real seconds is the share of the gap closed in that frame. It may be `INSTANT`.
    NoJitterContentSizeFitter(ContentSizeType horizontalFit, ContentSizeType verticalFit, float lerpSpeed = 5)
        : width{horizontalFit}, height{verticalFit}, lerpSpeed(lerpSpeed) {}

    void EnableStep() override;
    void FrameStep() override;

private:
    struct Dimension {
        ContentSizeType fit;
        std::optional<float> target = {};

        float Fit(float current, float content);
    };

    Dimension width;
    Dimension height;
    float lerpSpeed;
    std::vector<Ref<RectTransform>> childrenTransforms;
};
