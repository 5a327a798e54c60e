#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

enum class Axis { Horizontal, Vertical };

/// Room left free inside the edges of a rectangle.
struct Padding {
    constexpr Padding(float all = 0) : Padding(all, all) {}
    constexpr Padding(float sides, float topAndBottom) : Padding(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

/// Automatic layout runs once before a frame is drawn, and only where something has changed.
namespace Layout {

/// Asks for a rebuild of every layout that this rectangle has a say in.
void MarkDirty(RectTransform& rect);
/// Lays out the rectangle and all below it at once, even while it is off.
void RebuildNow(RectTransform& rect);

/// The room a rectangle takes in a group: what its `LayoutElement` says, else what its `ContentSizeFitter` finds,
/// else the size it has.
float WidthOf(RectTransform& rect);
float HeightOf(RectTransform& rect, float width);

/// Whether the parent has a group that places this rectangle.
bool IsInGroup(const RectTransform& rect);

} // namespace Layout

/// A component that sizes its own rectangle or places its children.
class LayoutController : public UiComponent {
public:
    /// Every controller of an object has its `FitSelf` called before any has its `PlaceChildren`.
    virtual void FitSelf() {}
    virtual void PlaceChildren() {}

    void AttachStep() override { MarkDirty(); }
    void EnableStep() override { MarkDirty(); }

protected:
    void MarkDirty() { Layout::MarkDirty(GetRectTransform()); }
};

/// Tells the parent's group how to treat this object.
class LayoutElement : public UiComponent {
public:
    struct Settings {
        std::optional<float> preferredWidth = {};
        std::optional<float> preferredHeight = {};
        /// Above 0, it takes this share of a row's or column's spare length, on top of any preferred size.
        float flexible = 0;
        /// The group neither stretches nor squeezes it that way.
        bool fixedWidth = false;
        bool fixedHeight = false;
        /// The group leaves it where its anchors put it.
        bool ignoreLayout = false;
    };

    LayoutElement() : LayoutElement(Settings()) {}
    explicit LayoutElement(const Settings& settings) : settings(settings) {}

    const Settings& GetSettings() const { return settings; }
    void SetSettings(const Settings& newSettings);
    void SetPreferredWidth(float width);

    void AttachStep() override { Layout::MarkDirty(GetRectTransform()); }

private:
    Settings settings;
};
